#pragma once
// A fresh scene with a root canvas over a 400 x 800 screen, and short ways to place objects.

#include <gtest/gtest.h>

#include "engine/app/Host.h"
#include "engine/app/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "tests/support/FreshGame.h"

namespace Engine {

class UiTestScene : public testing::Test {
protected:
    static constexpr Vector2 kScreen{400, 800};

    void SetUp() override {
        TestSupport::FreshGame::Reset();
        Canvas::FitRootsToScreen(kScreen);
        canvas_ = MakeCanvas("Canvas", "Default", 0);
    }
    void TearDown() override { TestSupport::FreshGame::Reset(); }

    GameObject* MakeCanvas(const std::string& name, const std::string& layer, int order,
                           GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        Canvas* canvas = object->AddComponent<Canvas>();
        canvas->SetSortingLayerName(layer);
        canvas->SetSortingOrder(order);
        if (parent) {
            canvas->SetOverrideSorting(true);
            Stretch(object);
        }
        Canvas::FitRootsToScreen(kScreen);
        return object;
    }
    // A child rectangle with its lower-left corner at (x, y) of its parent, in pixels.
    static GameObject* Place(const std::string& name, GameObject* parent, float x, float y, float w,
                             float h) {
        GameObject* object = GameObject::Create(name, parent);
        RectTransform& t = object->Transform();
        t.SetAnchors({0, 0}, {0, 0});
        t.SetPivot({0, 0});
        t.SetSizeDelta({w, h});
        t.SetAnchoredPosition({x, y});
        return object;
    }
    static Image* PlaceImage(const std::string& name, GameObject* parent, float x, float y, float w,
                             float h) {
        return Place(name, parent, x, y, w, h)->AddComponent<Image>();
    }
    static void Stretch(GameObject* object) {
        object->Transform().SetAnchors({0, 0}, {1, 1});
        object->Transform().SetSizeDelta({0, 0});
        object->Transform().SetAnchoredPosition({0, 0});
    }
    static std::string HitName(Vector2 at) {
        GameObject* hit = EventSystem::Raycast(at);
        return hit ? hit->Name() : "";
    }
    static void Tap(Vector2 at) {
        EventSystem::Handle(InputEvent::PointerDown(at));
        EventSystem::Handle(InputEvent::PointerUp(at));
    }

    GameObject* canvas_ = nullptr;
};

}  // namespace Engine

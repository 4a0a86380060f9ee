#include "scripts/ui/PanelsRoot.h"

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "libs/tav/PanelCanvas.h"
#include "libs/tav/PanelManager.h"
#include "scripts/ui/UI.h"

namespace Game {

namespace {

struct CanvasLayer {
    UI::Canvas type;
    const char* sortingLayer;
};

// Bottom to top; each canvas draws on the sorting layer of its name.
constexpr CanvasLayer kCanvases[] = {
    {UI::Canvas::LevelField, "LevelField"},
    {UI::Canvas::Front, "Front"},
    {UI::Canvas::Effect, "Effect"},
};

// The portrait layout the screens are drawn for; the scaler fits it to any window.
constexpr Engine::Vector2 kReferenceResolution{1080, 1920};

Tav::PanelCanvas* BuildCanvas(const CanvasLayer& layer, Engine::GameObject& root) {
    Engine::GameObject* object =
        Engine::GameObject::Create(std::string(layer.sortingLayer) + "Canvas", &root);
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetSortingLayerName(layer.sortingLayer);
    auto* scaler = object->AddComponent<Engine::CanvasScaler>();
    scaler->SetReferenceResolution(kReferenceResolution);
    scaler->SetMatchWidthOrHeight(0.5f);
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    return object->AddComponent<Tav::PanelCanvas>(static_cast<int>(layer.type), canvas, group);
}

}  // namespace

Engine::GameObject* PanelsRoot::Build(Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("Panels", parent);
    std::vector<Tav::PanelCanvas*> canvases;
    for (const CanvasLayer& layer : kCanvases)
        canvases.push_back(BuildCanvas(layer, *root));
    root->AddComponent<Tav::PanelManager>(canvases);
    return root;
}

}  // namespace Game

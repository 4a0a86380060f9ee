#include "engine/anim/UiTweens.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/engine/anim/TweenFixture.h"
#include "tests/support/FreshGame.h"

namespace {

using Engine::Color;
using Engine::Ease;
using Engine::Tweens;
using Engine::UiTweens;

class UiTweensTest : public AnimTests::TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        object = Engine::GameObject::Create("panel");
    }
    Engine::GameObject* object = nullptr;
};

TEST_F(UiTweensTest, OpacityColourFillAndSliderValue) {
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    auto* image = Engine::GameObject::Create("icon", object)->AddComponent<Engine::Image>();
    auto* slider = Engine::GameObject::Create("bar", object)->AddComponent<Engine::Slider>();
    std::vector<float> heard;
    slider->OnValueChanged().AddListener([&](float v) { heard.push_back(v); });
    image->SetColor(Color{1.0f, 0.0f, 0.0f, 1.0f});

    UiTweens::Fade(*group, 0.0f, 1.0f).SetEase(Ease::Linear);
    UiTweens::ToColor(*image, Color{0.0f, 0.0f, 1.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    UiTweens::FillAmount(*image, 0.0f, 1.0f).SetEase(Ease::Linear);
    UiTweens::Value(*slider, 1.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.25f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_EQ(image->GetColor(), (Color{0.5f, 0.0f, 0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.5f}));

    UiTweens::Fade(*image, 1.0f, 0.5f).SetEase(Ease::Linear);  // alpha only, the colour stays
    Step(0.5f);
    Step(0.5f);
    EXPECT_EQ(image->GetColor(), (Color{0.0f, 0.0f, 1.0f, 1.0f}));
}

TEST_F(UiTweensTest, ADestroyedWidgetEndsItsTweenSilently) {
    auto* group = Engine::GameObject::Create("fading", object)->AddComponent<Engine::CanvasGroup>();
    int callbacks = 0;
    auto tween =
        UiTweens::Fade(*group, 0.0f, 1.0f).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    Step(0.5f);
    Engine::Scene::Destroy(&group->Object());
    Step(0.5f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Tweens::Kill(group), 0);
}

}  // namespace

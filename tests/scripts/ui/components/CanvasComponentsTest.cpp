#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scripts/ui/components/CanvasSortingLayerName.h"
#include "scripts/ui/components/FillImageGradient.h"
#include "tests/libs/ui/support/WidgetFrame.h"

namespace Game {
namespace {

using Engine::Color;

TEST(FillImageGradientTest, ColoursTheBarByItsFillOrByTheAmountAskedFor) {
    TestSupport::WidgetFrame frame;
    Engine::GameObject* bar = Engine::GameObject::Create("Bar");
    auto* image = bar->AddComponent<Engine::Image>();
    image->SetType(Engine::Image::Type::Filled);
    image->SetFillAmount(1);
    auto* colours = bar->AddComponent<FillImageGradient>();
    colours->gradient = Engine::Gradient::TwoColors(Color{1, 0, 0, 1}, Color{0, 1, 0, 1});

    colours->autoUpdate = false;
    colours->UpdateColor(0.5f);
    EXPECT_EQ(image->GetColor(), (Color{0.5f, 0.5f, 0, 1}));

    colours->autoUpdate = true;
    frame.Driver().StepFrame();
    EXPECT_EQ(image->GetColor(), (Color{0, 1, 0, 1}));
}

TEST(CanvasSortingLayerNameTest, PutsTheCanvasOnItsLayer) {
    TestSupport::WidgetFrame frame;
    Engine::GameObject* object = Engine::GameObject::Create("Field");
    auto* canvas = object->AddComponent<Engine::Canvas>();
    object->SetActive(false);
    object->AddComponent<CanvasSortingLayerName>();
    object->SetActive(true);
    EXPECT_EQ(canvas->SortingLayerName(), "LevelField");
}

}  // namespace
}  // namespace Game

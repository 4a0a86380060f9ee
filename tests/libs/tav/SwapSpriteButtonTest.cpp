#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Host.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "libs/core/DelayedCall.h"
#include "libs/tav/SwapSpriteButton.h"
#include "tests/engine/ui/support/UiFrameSetup.h"
#include "tests/support/frame/FrameDriver.h"

namespace Tav {
namespace {

using VardixGames::Core::DelayedCall;

std::shared_ptr<Engine::Sprite> SolidSprite(unsigned rgb) {
    return std::make_shared<Engine::Sprite>(Engine::Texture::Solid(Engine::Color::FromRgb(rgb).ToColor32()));
}

// A button with every part: its image, a content holder at (10, 20) with a picture and a label.
class SwapSpriteButtonTest : public ::testing::Test {
protected:
    SwapSpriteButtonTest() {
        Engine::Host::AddPhaseHandler(Engine::FramePhase::Application, Engine::Action(&DelayedCall::Tick));
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject* object = Engine::GameObject::Create("Button", canvas);
        object->Transform().SetSizeDelta({200, 100});
        auto* image = object->AddComponent<Engine::Image>();
        Engine::GameObject* content = Engine::GameObject::Create("Content", object);
        content->Transform().SetLocalPosition({10, 20, 0});
        auto* picture = Engine::GameObject::Create("Picture", content)->AddComponent<Engine::RawImage>();
        auto* label = Engine::GameObject::Create("Label", content)->AddComponent<Engine::Text>();
        label->SetRaycastTarget(false);
        picture->SetRaycastTarget(false);
        button = object->AddComponent<SwapSpriteButton>(SwapSpriteButton::Parts{
            image, normal, pressed, &content->Transform(), {0, -6}, 0.5f, picture, label});
        driver.StepFrame();
    }

    void ExpectLook(bool pressedLook, Engine::Vector3 contentAt) const {
        EXPECT_EQ(button->graphic->GetSprite(), pressedLook ? pressed : normal);
        EXPECT_EQ(button->moveContainer->LocalPosition(), contentAt);
        float alpha = pressedLook ? 0.5f : 1.0f;
        EXPECT_EQ(button->pressedImage->GetColor().a, alpha);
        EXPECT_EQ(button->pressedText->GetColor().a, alpha);
    }
    Engine::Vector2 Centre() const { return TestSupport::FrameDriver::ScreenCentreOf(button->Object()); }

    bool uiHooked_ = (TestSupport::UseUiInFrameDriver(), true);
    TestSupport::FrameDriver driver;
    std::shared_ptr<Engine::Sprite> normal = SolidSprite(0x00ff00);
    std::shared_ptr<Engine::Sprite> pressed = SolidSprite(0xff0000);
    SwapSpriteButton* button = nullptr;
};

TEST_F(SwapSpriteButtonTest, LooksPressedUntilThePointerIsReleasedAnywhere) {
    int taps = 0;
    button->onTap.Add([&] { ++taps; });
    driver.PointerMove(Centre());
    driver.PointerDown(Centre());
    driver.StepFrame();
    ExpectLook(true, {10, 14, 0});
    driver.StepFrames(3);
    ExpectLook(true, {10, 14, 0});

    driver.PointerUp({5, 5});  // off the button: no tap, but the normal look
    driver.StepFrame();
    ExpectLook(false, {10, 20, 0});
    EXPECT_EQ(taps, 0);

    // Down and up within one frame: the release check still sees the release.
    driver.PointerMove(Centre());
    driver.PointerDown(Centre());
    driver.PointerUp(Centre());
    driver.StepFrame();
    ExpectLook(false, {10, 20, 0});
    EXPECT_EQ(taps, 1);
}

TEST_F(SwapSpriteButtonTest, DisabledItStaysPressedLookingAndIgnoresPresses) {
    button->SetDisabled(true);
    ExpectLook(true, {10, 14, 0});
    driver.Tap("Button");
    ExpectLook(true, {10, 14, 0});

    button->SetDisabled(false);
    ExpectLook(false, {10, 20, 0});
}

}  // namespace
}  // namespace Tav

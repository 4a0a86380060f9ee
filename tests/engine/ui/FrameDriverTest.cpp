/*
 * Sends a tap through the whole UI, from an object's name to its click listener, and checks the
 * caption and the button's drawn rectangle without a real screen. The tree is built first, and a
 * frame is stepped before and after the tap.
 */
#include <gtest/gtest.h>

#include "engine/render/HeadlessRecorder.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/support/UiFrameSetup.h"
#include "tests/support/frame/FrameDriver.h"

namespace Engine {
namespace {

TEST(FrameDriverUiTest, TapsThroughTheEventSystemAndReadsTexts) {
    TestSupport::UseUiInFrameDriver();
    TestSupport::FrameDriver driver;
    GameObject* root = GameObject::Create("Screen");
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    GameObject* play = GameObject::Create("Play", root);
    play->Transform().SetSizeDelta({400, 150});
    play->AddComponent<Image>();
    int taps = 0;
    play->AddComponent<Button>()->OnClick().AddListener([&] { ++taps; });
    GameObject* label = GameObject::Create("Caption", play);
    label->AddComponent<Text>()->SetText("Играть");
    driver.StepFrame();

    EXPECT_TRUE(driver.Tap("Play"));
    driver.StepFrame();
    // Exactly one: a tap must not reach the listener twice.
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(driver.TextOf("Caption"), "Играть");
    const DrawRecord* drawn = RenderSystem::Recorder()->Find("Play");
    ASSERT_NE(drawn, nullptr);
    // 540 x 960 against a 1080 x 1920 reference: half scale, centred.
    EXPECT_EQ(drawn->screenRect, (Rect{170, 442.5f, 200, 75}));
}

}  // namespace
}  // namespace Engine

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/app/Host.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "libs/core/DelayedCall.h"
#include "libs/ui/LongTapHandler.h"
#include "libs/ui/TapHandler.h"
#include "libs/ui/TapScaler.h"
#include "tests/engine/ui/support/UiFrameSetup.h"
#include "tests/support/LogCapture.h"
#include "tests/support/frame/FrameDriver.h"

namespace VardixGames::UI {
namespace {

using Core::DelayedCall;

// A canvas with one tappable square in the middle of the screen, and the delayed calls ticking
// in the application's place of the frame, as the game runs them.
class TapTest : public ::testing::Test {
protected:
    TapTest() {
        Engine::Host::AddPhaseHandler(Engine::FramePhase::Application, Engine::Action(&DelayedCall::Tick));
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        target = Engine::GameObject::Create("Target", canvas);
        target->Transform().SetSizeDelta({200, 200});
        target->AddComponent<Engine::Image>();
        driver.StepFrame();
    }

    Engine::Vector2 Centre() const { return TestSupport::FrameDriver::ScreenCentreOf(*target); }

    // Down, held for `seconds`, released where it went down.
    void Press(double seconds) {
        driver.PointerMove(Centre());
        driver.PointerDown(Centre());
        driver.StepFrame();
        driver.StepSeconds(seconds);
        driver.PointerUp(Centre());
        driver.StepFrame();
    }

    bool uiHooked_ = (TestSupport::UseUiInFrameDriver(), true);
    TestSupport::FrameDriver driver;
    Engine::GameObject* target = nullptr;
};

TEST_F(TapTest, ATapFiresOnTapUnlessDisabledAndReachesTaggedHandlersToo) {
    auto* handler = target->AddComponent<TapHandler>();
    int taps = 0;
    int tagged = 0;
    handler->onTap.Add([&] { ++taps; });
    Engine::Action taggedHandler([&] { ++tagged; });
    handler->AddTap(taggedHandler);

    driver.Tap("Target");
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(tagged, 1);

    handler->RemoveTap(taggedHandler);
    handler->disabled = true;
    driver.Tap("Target");
    EXPECT_EQ(taps, 1);

    handler->disabled = false;
    driver.Tap("Target");
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(tagged, 1);
}

TEST_F(TapTest, ACloneTapsOnItsOwn) {
    auto* handler = target->AddComponent<TapHandler>();
    handler->disabled = true;
    int originalTaps = 0;
    handler->onTap.Add([&] { ++originalTaps; });
    Engine::GameObject* copy = Engine::Scene::Instantiate(*target, target->Parent());
    copy->SetName("Copy");
    auto* copied = copy->GetComponent<TapHandler>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->disabled);
    copied->disabled = false;
    int copyTaps = 0;
    copied->onTap.Add([&] { ++copyTaps; });
    driver.Tap("Copy");
    EXPECT_EQ(copyTaps, 1);
    EXPECT_EQ(originalTaps, 0);
}

struct PressCase {
    const char* name;
    double heldSeconds;
    int taps;
    int longTaps;
};

void PrintTo(const PressCase& press, std::ostream* out) {
    *out << press.name;
}

class LongTapPressTest : public TapTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(LongTapPressTest, AShortPressTapsAndALongOneOnlyLongTaps) {
    auto* handler = target->AddComponent<LongTapHandler>();
    int taps = 0;
    int longTaps = 0;
    handler->onTap.Add([&] { ++taps; });
    handler->onLongTap.Add([&] { ++longTaps; });

    Press(GetParam().heldSeconds);
    driver.StepSeconds(2);  // nothing is left pending after the release
    EXPECT_EQ(taps, GetParam().taps);
    EXPECT_EQ(longTaps, GetParam().longTaps);
}

INSTANTIATE_TEST_SUITE_P(Presses, LongTapPressTest,
                         ::testing::Values(PressCase{"Quick", 0.0, 1, 0}, PressCase{"HalfSecond", 0.5, 1, 0},
                                           PressCase{"OverTheDuration", 1.1, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TapTest, TheDurationIsPerHandlerAndANewPressRestartsTheWait) {
    auto* handler = target->AddComponent<LongTapHandler>();
    handler->SetLongTapDuration(Engine::TimeSpan::FromSeconds(0.3));
    int longTaps = 0;
    handler->onLongTap.Add([&] { ++longTaps; });
    Press(0.2);
    Press(0.2);
    EXPECT_EQ(longTaps, 0);
    Press(0.4);
    EXPECT_EQ(longTaps, 1);
}

TEST_F(TapTest, ADragDuringAPressFiresNeitherTapNorLongTap) {
    auto* handler = target->AddComponent<LongTapHandler>();
    int taps = 0;
    int longTaps = 0;
    handler->onTap.Add([&] { ++taps; });
    handler->onLongTap.Add([&] { ++longTaps; });
    TestSupport::LogCapture log;

    driver.Drag(Centre(), Centre() + Engine::Vector2{40, 0});
    driver.StepSeconds(1.5);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(longTaps, 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, "Begin drag"));
}

TEST_F(TapTest, ALongTapPendingWhenItsObjectIsDestroyedNeverFires) {
    auto* handler = target->AddComponent<LongTapHandler>();
    int longTaps = 0;
    handler->onLongTap.Add([&] { ++longTaps; });
    driver.PointerMove(Centre());
    driver.PointerDown(Centre());
    driver.StepFrame();
    Engine::Scene::Destroy(target);
    driver.StepFrame();  // the object is freed at the end of this frame
    driver.StepSeconds(1.5);
    EXPECT_EQ(longTaps, 0);
}

TEST_F(TapTest, TheScalerShrinksTheObjectWhilePressed) {
    auto* scaler = target->AddComponent<TapScaler>();
    scaler->downScale = 0.8f;
    driver.PointerMove(Centre());
    driver.PointerDown(Centre());
    driver.StepFrame();
    EXPECT_EQ(target->Transform().LocalScale(), (Engine::Vector3{0.8f, 0.8f, 0.8f}));
    driver.PointerUp(Centre());
    driver.StepFrame();
    EXPECT_EQ(target->Transform().LocalScale(), (Engine::Vector3{1, 1, 1}));
}

}  // namespace
}  // namespace VardixGames::UI

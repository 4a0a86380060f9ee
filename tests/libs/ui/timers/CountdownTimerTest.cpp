#include "libs/ui/timers/CountdownTimer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/Ticker.h"
#include "libs/lang/Lang.h"
#include "libs/ui/blocks/AnimatedBlock.h"
#include "tests/libs/ui/support/WidgetFrame.h"

namespace VardixGames::UI {
namespace {

using Engine::TimeSpan;
using Lang::LangKey;

// A timer label between a running and a finished block, on a clock the test sets, with the
// one-second ticker driven by the delayed calls as the application drives it.
class CountdownTimerTest : public ::testing::Test {
protected:
    CountdownTimerTest() {
        Lang::Lang::Reset();
        Lang::Lang::RegisterDefaultParsers();
        Lang::LangTable table;
        table["#left"] = "left |key:seconds|";
        table["#done"] = "done";
        Lang::Lang::LoadLanguage("test", table);
        Core::DelayedCall::Every(Engine::Action(&Core::Ticker::TickSecond), TimeSpan::FromSeconds(1));
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        active = Engine::GameObject::Create("Active", canvas)->AddComponent<AnimatedBlock>();
        elapsed = Engine::GameObject::Create("Elapsed", canvas)->AddComponent<AnimatedBlock>();
        Engine::GameObject* labelObject = Engine::GameObject::Create("Label", canvas);
        labelObject->AddComponent<Engine::Text>();
        timer = labelObject->AddComponent<CountdownTimer>();
        timer->label = labelObject->AddComponent<Lang::LangText>();
        timer->activeBlock = active;
        timer->elapsedBlock = elapsed;
        timer->SetProvider(CountdownTimer::TimeProvider([this] {
            ++clockReads;
            return now;
        }));
        timer->onComplete.Add(Engine::Action([this] { ++completions; }));
        Driver().StepFrame();
    }
    ~CountdownTimerTest() override { Lang::Lang::Reset(); }

    TestSupport::FrameDriver& Driver() { return frame.Driver(); }
    std::string Label() { return Driver().TextOf("Label"); }
    // One second of both clocks: the timer's and the frames'.
    void PassSecond() {
        now = now + TimeSpan::FromSeconds(1);
        Driver().StepSeconds(1.0);
    }

    TestSupport::WidgetFrame frame;
    AnimatedBlock* active = nullptr;
    AnimatedBlock* elapsed = nullptr;
    CountdownTimer* timer = nullptr;
    Engine::DateTime now = Engine::DateTime(2026, 3, 1, 12, 0, 0);
    int clockReads = 0;
    int completions = 0;
};

TEST_F(CountdownTimerTest, AFinishAlreadyPastCompletesAtOnceAndReportsOnTheNextTick) {
    timer->SetKeys(LangKey("#left"), LangKey("#done")).Countdown(now - TimeSpan::FromSeconds(5));
    EXPECT_EQ(Label(), "done");
    EXPECT_TRUE(elapsed->Object().ActiveSelf());
    EXPECT_FALSE(active->Object().ActiveSelf());
    EXPECT_FALSE(Core::Ticker::onEverySecond.HasListeners());
    EXPECT_EQ(completions, 0);
    Driver().StepFrame();
    EXPECT_EQ(completions, 1);
    Driver().StepSeconds(3);
    EXPECT_EQ(completions, 1);
}

struct LeftCase {
    const char* name;
    double secondsLeft;
    const char* label;
    bool completes;
};

class CountdownTimerLeft : public CountdownTimerTest, public ::testing::WithParamInterface<LeftCase> {};

TEST_P(CountdownTimerLeft, ShowsWholeSecondsAndFinishesBelowOne) {
    const LeftCase& c = GetParam();
    timer->SetKeys(LangKey("#left")).Countdown(now + TimeSpan::FromSeconds(c.secondsLeft));
    EXPECT_EQ(Label(), c.label);
    EXPECT_EQ(active->Object().ActiveSelf(), !c.completes);
    EXPECT_EQ(Core::Ticker::onEverySecond.HasListeners(), !c.completes);
    Driver().StepFrame();
    EXPECT_EQ(completions, c.completes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CountdownTimerLeft,
                         ::testing::Values(LeftCase{"AMinute", 60, "left 60", false},
                                           LeftCase{"JustUnderAMinute", 59.9, "left 59", false},
                                           LeftCase{"JustOverOne", 1.001, "left 1", false},
                                           LeftCase{"UnderOne", 0.9, "left 0", true},
                                           LeftCase{"Past", -0.5, "left 0", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CountdownTimerTest, CountsDownEachSecondAndCompletesOnce) {
    timer->SetKeys(LangKey("#left"), LangKey("#done")).Countdown(now + TimeSpan::FromSeconds(2));
    EXPECT_EQ(Label(), "left 2");
    PassSecond();
    EXPECT_EQ(Label(), "left 1");
    PassSecond();
    EXPECT_EQ(Label(), "done");
    Driver().StepFrame();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(elapsed->Object().ActiveSelf());
}

TEST_F(CountdownTimerTest, ASecondCountdownOnlyMovesTheFinish) {
    timer->SetKeys(LangKey("#left")).Countdown(now + TimeSpan::FromSeconds(30));
    timer->Countdown(now + TimeSpan::FromSeconds(40));
    EXPECT_EQ(clockReads, 2);
    EXPECT_EQ(Label(), "left 40");
    PassSecond();
    EXPECT_EQ(clockReads, 3);
    EXPECT_EQ(Label(), "left 39");
}

TEST_F(CountdownTimerTest, AnEmptyProviderKeepsTheOneSet) {
    timer->SetProvider({}).SetKeys(LangKey("#left")).Countdown(now + TimeSpan::FromSeconds(5));
    EXPECT_EQ(clockReads, 1);
    EXPECT_EQ(Label(), "left 5");
}

TEST_F(CountdownTimerTest, StopKeepsTheTextAndLeavesTheTicker) {
    timer->SetKeys(LangKey("#left")).Countdown(now + TimeSpan::FromSeconds(5));
    timer->Stop();
    EXPECT_FALSE(Core::Ticker::onEverySecond.HasListeners());
    PassSecond();
    EXPECT_EQ(Label(), "left 5");
}

TEST_F(CountdownTimerTest, ADestroyedTimerLeavesTheTickerAndCallsNothing) {
    timer->SetKeys(LangKey("#left")).Countdown(now + TimeSpan::FromSeconds(1));
    Engine::Scene::Destroy(&timer->Object());
    const int reads = clockReads;
    now = now + TimeSpan::FromSeconds(5);
    Driver().StepSeconds(2);
    EXPECT_FALSE(Core::Ticker::onEverySecond.HasListeners());
    EXPECT_EQ(clockReads, reads);
    EXPECT_EQ(completions, 0);
}

TEST_F(CountdownTimerTest, SetElapsedSwitchesTheLookWithoutEndingTheCountdown) {
    timer->SetKeys(LangKey("#left"), LangKey("#done")).Countdown(now + TimeSpan::FromSeconds(10));
    timer->SetElapsed();
    EXPECT_EQ(Label(), "done");
    EXPECT_TRUE(elapsed->Object().ActiveSelf());
    EXPECT_FALSE(active->Object().ActiveSelf());
    PassSecond();
    EXPECT_EQ(Label(), "left 9");
    EXPECT_EQ(completions, 0);
}

TEST(CountdownTimerProviders, AreTheClocksNow) {
    const TimeSpan second = TimeSpan::FromSeconds(1);
    EXPECT_LE((CountdownTimer::UTCTimeProvider() - Engine::Clock::UtcNow()).Duration(), second);
    EXPECT_LE((CountdownTimer::LocalTimeProvider() - Engine::Clock::LocalNow()).Duration(), second);
}

}  // namespace
}  // namespace VardixGames::UI

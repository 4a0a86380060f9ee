#include "scripts/ui/menu/HudBehaviour.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/base/TimeSpan.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "libs/core/StringUtils.h"
#include "libs/core/Ticker.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/stats/BalanceChangeSource.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/HudCounterBehaviour.h"
#include "tests/scripts/ui/menu/MenuScene.h"
#include "tests/scripts/ui/menu/RecordingPanel.h"

namespace Game::Testing {
namespace {

std::string Delimited(int amount) {
    return VardixGames::Core::StringUtils::ToDelimiterString(amount);
}

class HudTest : public MenuSceneTest {
protected:
    HudTest() {
        RecordingPanel::shows.clear();
        for (Tav::Panel* panel : {&UI::SettingsPanel, &UI::RestartPanel})
            Engine::Resources::RegisterBuilder(panel->resourcePath,
                                               Engine::Resources::Builder(&RecordingPanel::Build));
    }

    void ShowHud() {
        hud = HudBehaviour::Build(screen, true);
        driver.StepFrame();
    }
    std::string Lives() { return driver.TextOf("TestScreen/Hud/Counter_lives/Amount"); }
    std::string Coins() { return driver.TextOf("TestScreen/Hud/Counter_coins/Amount"); }
    std::string Timer() { return driver.TextOf("TestScreen/Hud/LivesTimer/Label"); }
    // As a level start does: the recovery clock runs from the first life missing.
    static void SpendLives(int count) {
        if (!Profile::items->LifeRecoveryStarted())
            Profile::items->StartLifeRecovery();
        for (int i = 0; i < count; ++i)
            Profile::items->SpendLife();
    }

    HudBehaviour* hud = nullptr;
};

TEST_F(HudTest, FullLivesShowTheLabelAndATapExplainsThem) {
    ShowHud();
    EXPECT_EQ(Lives(), "5");
    EXPECT_EQ(Coins(), "500");
    EXPECT_EQ(Timer(), "Full");
    EXPECT_FALSE(hud->isTimerActive);
    EXPECT_FALSE(VardixGames::Core::Ticker::onEverySecond.HasListeners());

    ASSERT_TRUE(driver.Tap("Counter_lives"));
    driver.StepFrames(2);
    EXPECT_TRUE(UI::MessagePanel.isShow);
    EXPECT_FALSE(UI::NoLivesPanel.isShow);
    EXPECT_EQ(driver.TextOf("Header"), "Lives");
    EXPECT_EQ(driver.TextOf("ButtonText"), "Play");
    EXPECT_EQ(Plays("tapBtn"), 1u);
}

TEST_F(HudTest, TheLastLifeSpentCountsDownAndEachLifeIsCreditedAtZero) {
    ShowHud();
    SpendLives(5);
    EXPECT_EQ(Lives(), "0");
    EXPECT_TRUE(hud->isTimerActive);
    EXPECT_EQ(Timer(), "30:00");
    Pass(61);
    EXPECT_EQ(Timer(), "28:59");

    // Spending more does not restart the running countdown.
    driver.SetFrameTime(0.25);
    Pass(1800 - 61 - 1);
    EXPECT_EQ(Lives(), "0");
    Pass(2);
    EXPECT_EQ(Lives(), "1");
    EXPECT_TRUE(hud->isTimerActive);
    EXPECT_EQ(Timer(), "29:59");

    ASSERT_TRUE(driver.Tap("Counter_lives"));
    driver.StepFrames(2);
    EXPECT_TRUE(UI::NoLivesPanel.isShow);
    EXPECT_FALSE(UI::MessagePanel.isShow);
}

TEST_F(HudTest, TheCountdownFollowsTheGameClocksShift) {
    ShowHud();
    SpendLives(1);
    EXPECT_EQ(Timer(), "30:00");
    Profile::events->data->clockSpan.value = Engine::TimeSpan::FromMinutes(10);
    Pass(1);
    EXPECT_EQ(Timer(), "19:59");
}

TEST_F(HudTest, ItemChangesWhileShownAndEachActivationRefresh) {
    ShowHud();
    Profile::items->AccrueItem(ProfileItems::Coins, 1250, BalanceChangeSource::Named("test"));
    EXPECT_EQ(Coins(), Delimited(1750));
    hud->Object().SetActive(false);
    Profile::items->SetCountByCheat(ProfileItems::Coins, 42);
    hud->Object().SetActive(true);
    EXPECT_EQ(Coins(), "42");
    // Back to full lives stops the countdown.
    SpendLives(1);
    ASSERT_TRUE(hud->isTimerActive);
    Profile::items->AddLives(1, BalanceChangeSource::Named("test"));
    EXPECT_FALSE(hud->isTimerActive);
    EXPECT_EQ(Timer(), "Full");
    EXPECT_FALSE(VardixGames::Core::Ticker::onEverySecond.HasListeners());
}

TEST_F(HudTest, AFinishedLevelRefreshesTheLives) {
    ShowHud();
    Profile::items->ConsumeItem(ProfileItems::Lives, 1, BalanceChangeSource::Named("test"), false);
    EXPECT_EQ(Lives(), "5");
    LevelController::OnFinishLevel.Fire(false);
    EXPECT_EQ(Lives(), "4");
    EXPECT_TRUE(hud->isTimerActive);
}

TEST_F(HudTest, ButtonsOpenTheirPanelsWithTheirArguments) {
    ShowHud();
    ASSERT_TRUE(driver.Tap("SettingsButton"));
    driver.StepFrames(2);
    ASSERT_EQ(RecordingPanel::shows.size(), 1u);
    ASSERT_EQ(RecordingPanel::shows[0].size(), 1u);
    EXPECT_TRUE(std::any_cast<bool>(RecordingPanel::shows[0][0]));
    UI::SettingsPanel.Close();
    driver.StepFrames(2);

    ASSERT_TRUE(driver.Tap("HomeButton"));
    driver.StepFrames(2);
    ASSERT_EQ(RecordingPanel::shows.size(), 2u);
    ASSERT_EQ(RecordingPanel::shows[1].size(), 2u);
    EXPECT_TRUE(std::any_cast<bool>(RecordingPanel::shows[1][0]));
    EXPECT_EQ(std::any_cast<std::string>(RecordingPanel::shows[1][1]), "");
    UI::RestartPanel.Close();
    driver.StepFrames(2);

    ASSERT_TRUE(driver.Tap("Counter_coins"));
    driver.StepFrames(2);
    EXPECT_TRUE(UI::BankPanel.isShow);
    EXPECT_EQ(Plays("tapBtn"), 3u);
}

TEST_F(HudTest, AGoneHudHearsNothingAndLeavesNoTimer) {
    ShowHud();
    SpendLives(1);
    ASSERT_TRUE(VardixGames::Core::Ticker::onEverySecond.HasListeners());
    Engine::Scene::Destroy(&hud->Object());
    driver.StepFrame();
    EXPECT_FALSE(VardixGames::Core::Ticker::onEverySecond.HasListeners());
    EXPECT_FALSE(Profile::items->OnChanged().HasListeners());
    EXPECT_FALSE(LevelController::OnFinishLevel.HasListeners());
    Profile::items->AccrueItem(ProfileItems::Coins, 1, BalanceChangeSource::Named("test"));
    Pass(2);
}

// Samples the counter's label at every frame of a count-up.
struct CountUp {
    std::vector<std::string> labels;  // each new text, in order
    double lastChangeAt = -1;
    double callbackAt = -1;
};

class HudCounterTest : public MenuSceneTest {
protected:
    HudCounterTest() {
        counter = HudCounterBehaviour::Build(screen, ProfileItems::Coins);
        counter->UpdateAmount(0);
        driver.StepFrame();
    }

    CountUp Play(int start, int add) {
        CountUp result;
        const double begin = Engine::Clock::TimeSinceStart();
        counter->PlayAddAnimation(
            start, add, Engine::Action([&] { result.callbackAt = Engine::Clock::TimeSinceStart() - begin; }));
        std::string last = counter->text->GetText();
        for (int frame = 0; frame < 120 && result.callbackAt < 0; ++frame) {
            driver.StepFrame();
            const std::string& now = counter->text->GetText();
            if (now != last) {
                result.labels.push_back(now);
                result.lastChangeAt = Engine::Clock::TimeSinceStart() - begin;
                last = now;
            }
        }
        return result;
    }

    HudCounterBehaviour* counter = nullptr;
};

struct CountUpCase {
    const char* name;
    int start;
    int add;
    std::vector<int> labels;
};

class HudCounterCountUp : public HudCounterTest, public ::testing::WithParamInterface<CountUpCase> {};

TEST_P(HudCounterCountUp, StepsToTheTotalThenCallsBackASecondLater) {
    const CountUpCase& c = GetParam();
    counter->ShowOnTop();
    CountUp result = Play(c.start, c.add);
    std::vector<std::string> expected;
    for (int label : c.labels)
        expected.push_back(Delimited(label));
    EXPECT_EQ(result.labels, expected);
    EXPECT_NEAR(result.lastChangeAt, 0.45, 1.5 / 60);
    EXPECT_NEAR(result.callbackAt, 1.45, 1.5 / 60);
    EXPECT_EQ(counter->Object().GetComponent<Engine::Canvas>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HudCounterCountUp,
    ::testing::Values(
        CountUpCase{"Quarter", 100, 25, {102, 104, 106, 108, 110, 112, 114, 116, 118, 125}},
        CountUpCase{"BelowTen", 100, 7, {100, 107}},
        CountUpCase{"Thousands", 999, 2000, {1199, 1399, 1599, 1799, 1999, 2199, 2399, 2599, 2799, 2999}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudCounterTest, LiftedAboveThePanelsAndLoweredWithoutACanvasLeft) {
    counter->ShowOnTop();
    const auto* canvas = counter->Object().GetComponent<Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingLayerName(), "Front");
    EXPECT_EQ(canvas->SortingOrder(), 99);
    counter->ShowOnTop();
    EXPECT_EQ(counter->Object().GetComponents<Engine::Canvas>().size(), 1u);
    counter->HideFromTop();
    driver.StepFrame();
    EXPECT_EQ(counter->Object().GetComponent<Engine::Canvas>(), nullptr);
    EXPECT_FALSE(counter->canvas.IsAlive());
}

TEST_F(HudCounterTest, AGoneCounterCallsNothingBack) {
    bool called = false;
    counter->PlayAddAnimation(0, 10, Engine::Action([&] { called = true; }));
    Engine::Scene::Destroy(&counter->Object());
    Pass(2);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Game::Testing

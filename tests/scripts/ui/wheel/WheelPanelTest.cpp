// The daily wheel on screen: a free spin pays at once and presents its prize when the wheel
// stops, ad spins go through the rewarded ad, the gold sector opens the gold wheel, and the
// panel closes only while it waits.

#include "scripts/ui/wheel/WheelPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/GameObject.h"
#include "scripts/ads/AdsController.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/ProfileWheel.h"
#include "scripts/scheme/WheelData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/wheel/GoldWheelPanel.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "tests/scripts/ui/wheel/WheelScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OpenedLinks.h"
#include "tests/support/TestAds.h"

namespace Game::Testing {
namespace {

class WheelPanelTest : public WheelSceneTest {
protected:
    // A failed ASSERT here leaves only this helper, not the test that called it; the test goes on
    // with its next line.
    void Open() {
        WheelPanel::Show();
        driver.StepFrame();
        ASSERT_TRUE(UI::WheelPanel.isShow);
    }
    // From the tap to the wheel at rest.
    void Turn() { Pass(WheelPanel::SpinSeconds + 0.1); }
    // The items-received panel presents the prize and closes.
    void Receive() {
        // The condition also holds when the panel was never shown, so this proves nothing about a
        // prize by itself. Tests that care expect isShow to be true first.
        ASSERT_TRUE(driver.StepUntil([] { return !UI::GoodsReceivingPanel.isShow; }, 600));
    }
    static Sdk::SimulatedAdNetwork& Network() { return Sdk::SimulatedAdNetwork::Shared(); }
};

TEST_F(WheelPanelTest, AFreeSpinPaysAtOnceAndTheCounterRisesWhenThePrizeIsPresented) {
    Open();
    ASSERT_NE(driver.Find(InWheel("FreeButton")), nullptr);
    EXPECT_EQ(driver.Find(InWheel("AdButton")), nullptr);
    EXPECT_EQ(driver.TextOf(InWheel("SpinLabel")), "Spins: 0/6");
    ASSERT_TRUE(driver.Tap(InWheel("FreeButton")));

    // The profile already holds 500 + 100 coins, while the HUD keeps showing 500 until the prize
    // is presented. The two are compared before any frame is stepped, which proves that payment
    // does not wait for the wheel to stop.
    EXPECT_EQ(Count("coins"), 600);
    EXPECT_EQ(changes, std::vector<std::string>{"coins +100 free/spin_wheel"});
    EXPECT_EQ(CoinsCounter(), "500");
    EXPECT_EQ(DailyState(), WheelState::Spining);
    EXPECT_EQ(Plays("wheelSpin"), 1u);

    Turn();
    EXPECT_TRUE(UI::GoodsReceivingPanel.isShow);
    EXPECT_EQ(Plays("wheelPrize"), 1u);
    // The spin goes from Spining through ReceivePrize to Idle, and it stays in the middle state as
    // long as the items-received panel is open.
    EXPECT_EQ(DailyState(), WheelState::ReceivePrize);
    Receive();
    driver.StepFrame();
    EXPECT_EQ(CoinsCounter(), "600");
    EXPECT_EQ(DailyState(), WheelState::Idle);
    // The won sector shows the amount of its raised level; the spins left are ad spins.
    EXPECT_EQ(driver.TextOf(InWheel("WheelStand/Wheel/Sector0/Item/Count")), "250");
    EXPECT_EQ(driver.TextOf(InWheel("SpinLabel")), "Spins: 1/6");
    EXPECT_EQ(driver.Find(InWheel("FreeButton")), nullptr);
    EXPECT_NE(driver.Find(InWheel("AdButton")), nullptr);
}

TEST_F(WheelPanelTest, ClosingIsRefusedUntilTheSpinHasEnded) {
    Open();
    ASSERT_TRUE(driver.Tap(InWheel("FreeButton")));
    // Both ways of closing are tried while the wheel turns. The same backdrop tap is repeated
    // after the prize has been received, so the refusal is shown to come from the wheel's state
    // and not from the tap missing its target.
    ASSERT_TRUE(driver.Tap(InWheel("CloseButton")));
    TapOutside();
    EXPECT_TRUE(UI::WheelPanel.isShow);
    Turn();
    Receive();
    driver.StepFrame();
    // A tap on the dimmed backdrop closes it as the close button does.
    TapOutside();
    EXPECT_FALSE(UI::WheelPanel.isShow);
}

TEST_F(WheelPanelTest, AnAdSpinPaysTheNextLevelsAmountAndACancelledAdChangesNothing) {
    // Uses the free spin through the profile, so the panel opens with the ad button. This call
    // records the spin and raises the sector's level but pays nothing: the list of changes is
    // still empty after the cancelled ad, and the later ad spin pays 250, the second amount.
    ASSERT_EQ(Profile::wheel->Spin(), 0);
    TestSupport::TestAds::Start();
    Sdk::AdUnitScript script;
    // The ad has to run for one second to earn its reward. Closing it two frames after the tap is
    // therefore well before its end.
    script.adSeconds = 1.0;
    Network().ScriptUnit(TestSupport::TestAds::RewardedUnit, script);
    driver.StepFrames(3);
    Open();

    // Closed before its end, the ad gives nothing.
    ASSERT_TRUE(driver.Tap(InWheel("AdButton")));
    driver.StepFrames(2);
    ASSERT_TRUE(Network().IsShowingFullscreen());
    Network().CloseShowingAd();
    driver.StepSeconds(0.5);
    EXPECT_EQ(DailyState(), WheelState::Idle);
    EXPECT_EQ(Profile::wheel->GetSpinsCount(), 1);
    EXPECT_TRUE(changes.empty());

    // After the cancelled ad the next one may not be ready yet, so the test waits until a rewarded
    // ad can be shown again before it taps.
    ASSERT_TRUE(driver.StepUntil([] { return AdsController::CanShowRewarded(AdContext::AdSpin, {}); }, 600));
    ASSERT_TRUE(driver.Tap(InWheel("AdButton")));
    ASSERT_TRUE(driver.StepUntil([this] { return !changes.empty(); }, 300));
    EXPECT_EQ(changes, std::vector<std::string>{"coins +250 iaa/spin_wheel"});
    EXPECT_EQ(Profile::wheel->GetSpinsCount(), 2);
    // Two spins are counted for the day but only one as an ad spin, since the first was made
    // directly on the profile.
    EXPECT_EQ(Profile::wheel->data->totalAdSpins, 1);
}

TEST_F(WheelPanelTest, WithTheDaysSpinsUsedItCountsDownToTheGameClocksMidnightAndThenRefreshes) {
    // The clock is set before the spins so that they belong to 1 January. From 13:30 to midnight
    // leaves the 10h 30m expected below.
    driver.Clock().SetUtcNow(Engine::DateTime(2024, 1, 1, 13, 30, 0, Engine::DateTimeKind::Utc));
    while (Profile::wheel->HasSpins())
        ASSERT_EQ(Profile::wheel->Spin(), 0);
    Open();
    EXPECT_EQ(driver.Find(InWheel("AdButton")), nullptr);
    EXPECT_EQ(driver.Find(InWheel("FreeButton")), nullptr);
    ASSERT_NE(driver.Find(InWheel("NoSpins")), nullptr);
    EXPECT_EQ(driver.TextOf(InWheel("NoSpins/Timer")), "New spins in 10h 30m");
    // Six wins go past the sector's three amounts 100, 250 and 1500; the level then stays on the
    // last one.
    EXPECT_EQ(driver.TextOf(InWheel("WheelStand/Wheel/Sector0/Item/Count")), "1 500");

    // The debug shift moves the game clock past midnight while the panel is open.
    Profile::events->data->clockSpan.value = Engine::TimeSpan::FromHours(24);
    // Longer than one second, so the countdown ticks at least once and sees 2 January. The new day
    // resets the sector's level as well as the spins, so the amount shown falls from 1 500 to 100.
    Pass(1.5);
    EXPECT_NE(driver.Find(InWheel("FreeButton")), nullptr);
    EXPECT_EQ(driver.TextOf(InWheel("WheelStand/Wheel/Sector0/Item/Count")), "100");
    ASSERT_TRUE(driver.Tap(InWheel("FreeButton")));
    EXPECT_EQ(changes, std::vector<std::string>{"coins +100 free/spin_wheel"});
}

// Two wins put the sector at its third amount, 1500. The day then changes and Spin() is called
// directly, with no frame in between, so the panel still shows yesterday's amount. What is paid
// follows the profile's new day: the first amount, 100, and as a free spin.
TEST_F(WheelPanelTest, ASpinAfterMidnightPaysTheNewDaysAmountWhatTheSectorStillShows) {
    ASSERT_EQ(Profile::wheel->Spin(), 0);
    ASSERT_EQ(Profile::wheel->Spin(), 0);
    Open();
    EXPECT_EQ(driver.TextOf(InWheel("WheelStand/Wheel/Sector0/Item/Count")), "1 500");
    Profile::events->data->clockSpan.value = Engine::TimeSpan::FromHours(24);
    // Before the countdown has seen the new day.
    static_cast<WheelPanel*>(UI::WheelPanel.behaviour.Get())->Spin();
    EXPECT_EQ(changes, std::vector<std::string>{"coins +100 free/spin_wheel"});
}

TEST_F(WheelPanelTest, AWheelNoSectorCanWinRefusesTheSpinAndShowsNoSpins) {
    // Every weight is zero, so no sector can be drawn.
    SetSlots({Sector("coins", {100}, {0}), Sector("hammer", {1}, {0})});
    Open();
    // Capturing starts after the panel is open, so the single warning counted below comes from the
    // refused spin.
    TestSupport::LogCapture log;
    ASSERT_TRUE(driver.Tap(InWheel("FreeButton")));
    EXPECT_EQ(DailyState(), WheelState::Idle);
    EXPECT_EQ(Profile::wheel->GetSpinsCount(), 0);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Plays("wheelSpin"), 0u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    // The day's spins are still unused, with a count of 0, yet the panel takes the spin buttons
    // away and shows the same block as when none are left.
    EXPECT_EQ(driver.Find(InWheel("FreeButton")), nullptr);
    EXPECT_NE(driver.Find(InWheel("NoSpins")), nullptr);
}

TEST_F(WheelPanelTest, TheGoldSectorGivesNoItemsAndOpensTheGoldWheelThatStaysWithoutASpin) {
    // Only the gold sector has a weight above zero, so the free spin is certain to land on it.
    SetSlots({Sector("gold_wheel", {1}, {5}, 0xFFD23F), Sector("coins", {100}, {0})});
    Open();
    ASSERT_TRUE(driver.Tap(InWheel("FreeButton")));
    EXPECT_TRUE(changes.empty());
    Turn();
    ASSERT_TRUE(UI::GoldWheelPanel.isShow);
    EXPECT_FALSE(UI::GoodsReceivingPanel.isShow);
    // Gives the daily wheel time to return to Idle behind the gold one. No gold spin is held, so
    // the gold wheel is idle too, and the three further seconds show that it does not close by
    // itself when opened this way.
    Pass(1.1);
    EXPECT_EQ(DailyState(), WheelState::Idle);
    EXPECT_EQ(GoldState(), WheelState::Idle);
    Pass(3);
    EXPECT_TRUE(UI::GoldWheelPanel.isShow);
    EXPECT_NE(driver.Find(InGoldWheel("BuySpinButton")), nullptr);
}

TEST_F(WheelPanelTest, TheInformationButtonOpensThePageOfTheLanguageOrTheEnglishOne) {
    TestSupport::OpenedLinks links(folder.Path());
    // A language change reloads the configuration, so the pages are set after it.
    Profile::settings->ChangeLanguage("ru");
    Engine::OrderedMap<std::string, std::string>& urls = Cfg::wheel->urls.emplace();
    urls.set("en", "https://example.com/wheel/en");
    // This key ends in the current language but belongs to the gold wheel. The daily wheel must
    // pass it over and fall back to "en" as long as there is no plain "ru" entry.
    urls.set("gold_ru", "https://example.com/gold/ru");
    Open();
    ASSERT_TRUE(driver.Tap(InWheel("InfoButton")));
    // Each link opens in a program of its own; the first is waited for, so they keep their order.
    ASSERT_EQ(links.Await(1).size(), 1u);
    // The reference still points into the live configuration, so the open panel finds the new page
    // at its next tap.
    urls.set("ru", "https://example.com/wheel/ru");
    ASSERT_TRUE(driver.Tap(InWheel("InfoButton")));
    EXPECT_EQ(links.Await(2),
              (std::vector<std::string>{"https://example.com/wheel/en", "https://example.com/wheel/ru"}));
}

TEST_F(WheelPanelTest, TheWheelOffersItselfFromItsLevelOnceADayWhileTheFreeSpinIsLeft) {
    // Each case changes one condition: level 19 against 20 marks the threshold, and the others are
    // at level 30 with one thing that stops the offer.
    struct Case {
        const char* name;
        std::int32_t level;
        bool seen;
        bool freeSpinUsed;
        bool noSlots;
        bool offered;
    };
    for (const Case& c :
         {Case{"below", 19, false, false, false, false}, Case{"at", 20, false, false, false, true},
          Case{"seen", 30, true, false, false, false}, Case{"used", 30, false, true, false, false},
          Case{"empty", 30, false, false, true, false}}) {
        // The profile and configuration outlive a pass of the loop, so both are reset first. A
        // spin used or a wheel seen in one case would otherwise decide the next.
        Profile::wheel->CreateEmpty();
        SetLevel(c.level);
        SetSlots({Sector("coins", {100}, {1})});
        if (c.seen)
            Profile::wheel->SetSeen();
        // The free spin has to be used while the sectors are still set; the case without sectors
        // empties them afterwards.
        if (c.freeSpinUsed)
            Profile::wheel->Spin();
        if (c.noSlots)
            SetSlots({});
        EXPECT_EQ(WheelPanel::NeedToShow(), c.offered) << c.name;
    }
}

}  // namespace
}  // namespace Game::Testing

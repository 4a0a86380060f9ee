/*
 * Checks the triple offer's calendar: when a cycle may start, how the next start is worked out,
 * which of two variants is on and when the offer counts as available. EnterMenu is the usual way
 * in; it sets the clock, asks NeedShow, shows the panel and closes it, after which a test reads
 * the dates, counter and ready flag in the profile's payments. Those values carry over from one
 * entry to the next, so the order of entries matters, and a test that wants a first cycle again
 * replaces the payments data.
 */
#include "scripts/iap/offers/TripleOfferBehaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripts/core/Cfg.h"
#include "scripts/iap/offers/OffersManager.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfilePayments.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/scheme/TripleOfferData.h"
#include "scripts/ui/UI.h"
#include "tests/scripts/iap/offers/OffersScene.h"

namespace Game::Testing {
namespace {

// The show comes a moment after the menu entry (its delay and a frame or two).
::testing::AssertionResult Near(Engine::DateTime actual, Engine::DateTime expected) {
    const double seconds = (actual - expected).TotalSeconds();
    // The window is one-sided: for an expected 10:00:00, a show at 10:00:00.2 passes, while
    // 09:59:59.9 and 10:00:01 fail.
    if (seconds >= 0 && seconds < 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual.ToIsoString() << " is not just after " << expected.ToIsoString();
}

class TripleOfferBehaviourTest : public OffersSceneTest {
protected:
    TripleOfferBehaviourTest() {
        InitialiseStore();
        Cfg::tripleOffer.emplace();  // "monday", level 22, 24 hours, 3 days
    }

    static TripleOfferBehaviour& Triple() {
        // The cast is unchecked, so it relies on the manager keeping a TripleOfferBehaviour under
        // OfferType::Triple.
        return static_cast<TripleOfferBehaviour&>(
            *OffersManager::Instance().GetOfferBehaviour(OfferType::Triple));
    }
    static Scheme::ProfilePaymentsData& Payments() { return *Profile::payments->data; }
    // A menu entry at that moment: the offer shows when due; answers whether it did.
    bool EnterMenu(Engine::DateTime now) {
        SetNow(now);
        // An entry that is not due stops here, before TryShow() could start a cycle and change the
        // stored dates.
        if (!Triple().NeedShow())
            return false;
        Triple().TryShow();
        Pass(0.2);
        // Read before CloseOffers(), which would leave the flag false either way.
        const bool shown = UI::TripleOfferPanel.isShow;
        CloseOffers();
        return shown;
    }
};

// 2025-01-01 is a Wednesday.
TEST_F(TripleOfferBehaviourTest, EachCycleStartSetsTheNextStartByTheDaysAndTheWeekday) {
    struct Case {
        const char* name;
        const char* dayOfWeek;
        Engine::DateTime start;
        Engine::DateTime nextStart;
    };
    // The next start is the later of two moments: the start plus three days, and midnight of the
    // next configured weekday. From Wednesday 1 January 10:00 these are the 4th at 10:00 and
    // Monday the 6th at 00:00, so the 6th wins. From Sunday the 5th the Monday is only hours away,
    // so the 8th at 10:00 wins and keeps the hour of the start.
    const Case cases[] = {
        {"a Wednesday: the next Monday is later than three days on", "monday", Utc(2025, 1, 1, 10),
         Utc(2025, 1, 6)},
        {"a Sunday: three days on is later than the next day's Monday", "monday", Utc(2025, 1, 5, 10),
         Utc(2025, 1, 8, 10)},
        {"the configured weekday itself: a week later", "monday", Utc(2025, 1, 6, 10), Utc(2025, 1, 13)},
        {"a capital letter counts as Monday", "Monday", Utc(2025, 1, 1, 10), Utc(2025, 1, 6)},
        {"an abbreviation counts as Monday", "mon", Utc(2025, 1, 1, 10), Utc(2025, 1, 6)},
        {"another weekday", "friday", Utc(2025, 1, 1, 10), Utc(2025, 1, 4, 10)},
        {"another weekday further on", "saturday", Utc(2025, 1, 1, 10), Utc(2025, 1, 4, 10)},
        {"the Sunday after a Thursday", "sunday", Utc(2025, 1, 2, 23, 59), Utc(2025, 1, 5, 23, 59)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh payments make every row a first cycle; otherwise the next start stored by the row
        // before would decide whether the offer shows.
        Profile::payments->data.emplace();
        Cfg::tripleOffer->dayOfWeek = c.dayOfWeek;
        SetLevel(22);
        ASSERT_TRUE(EnterMenu(c.start));
        EXPECT_TRUE(Near(Payments().TripleOfferStartDate, c.start));
        EXPECT_TRUE(Near(Payments().TripleOfferNextStartDate, c.nextStart));
        EXPECT_EQ(Payments().TripleOfferCounter, 0);
        EXPECT_TRUE(Payments().TripleOfferReady);
        EXPECT_TRUE(Triple().IsAvailable());
    }
}

TEST_F(TripleOfferBehaviourTest, TheFirstCycleWaitsForItsLevelAndLaterOnesForTheWeekdayAfterTheNextStart) {
    SetLevel(21);
    // Below level 22 nothing is started, which is why the same moment can be entered again once
    // the level is reached.
    EXPECT_FALSE(EnterMenu(Utc(2025, 1, 5, 10)));
    SetLevel(22);
    ASSERT_TRUE(EnterMenu(Utc(2025, 1, 5, 10)));  // a Sunday: next start Wednesday 10:00
    struct Step {
        const char* name;
        Engine::DateTime now;
        bool shows;
        int variant;
    };
    // The rows share one profile, so each builds on those above. The show on 13 January sets the
    // next start to the 20th at 00:00, since three days on is only the 16th, and an entry at
    // exactly that midnight already counts. The variant flips with each show and stays put on the
    // rows that show nothing.
    const Step steps[] = {
        {"the Monday before the next start", Utc(2025, 1, 6, 12), false, 0},
        {"the next start, a Wednesday", Utc(2025, 1, 8, 11), false, 0},
        {"the first Monday after it", Utc(2025, 1, 13, 0, 1), true, 1},
        {"the Monday after, its next start", Utc(2025, 1, 20, 0), true, 0},
        {"a Tuesday", Utc(2025, 1, 21, 9), false, 0},
        {"the next Monday", Utc(2025, 1, 27, 8), true, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(EnterMenu(step.now), step.shows);
        EXPECT_EQ(TripleOfferBehaviour::Variant(), step.variant);
    }
}

TEST_F(TripleOfferBehaviourTest, ReopeningDuringACycleKeepsItsStartVariantAndNextStart) {
    SetLevel(30);
    ASSERT_TRUE(EnterMenu(Utc(2025, 1, 1, 10)));
    // A copy is needed: Payments() returns the live data, and a reference would be compared with
    // itself.
    const Scheme::ProfilePaymentsData before = Payments();
    SetNow(Utc(2025, 1, 1, 18));
    Triple().TryShow();  // the menu's button
    Pass(0.2);
    EXPECT_TRUE(UI::TripleOfferPanel.isShow);
    EXPECT_EQ(Payments().TripleOfferStartDate, before.TripleOfferStartDate);
    EXPECT_EQ(Payments().TripleOfferNextStartDate, before.TripleOfferNextStartDate);
    EXPECT_EQ(Payments().TripleOfferCounter, before.TripleOfferCounter);
    // The 24 hours run from the first show at 10:00, not from the reopening at 18:00.
    EXPECT_TRUE(Near(TripleOfferBehaviour::FinishTime(), Utc(2025, 1, 2, 10)));
    // A day and an hour on the offer still counts as available; its countdown has ended.
    SetNow(Utc(2025, 1, 2, 11));
    EXPECT_TRUE(Triple().IsAvailable());
}

TEST_F(TripleOfferBehaviourTest, TheShowFiresTheUpdateAndAgainOnceWhenThePanelCloses) {
    SetLevel(30);
    SetNow(Utc(2025, 1, 1, 10));
    int updates = 0;
    Triple().OnUpdate.Add([&updates] { ++updates; });
    Triple().TryShow();
    Pass(0.2);
    EXPECT_EQ(updates, 1);
    CloseOffers();
    EXPECT_EQ(updates, 2);
    // Shown directly rather than through TryShow(), the panel closes without another update, which
    // proves that the earlier show's close listener ran once and is gone.
    UI::TripleOfferPanel.Show();
    driver.StepFrame();
    CloseOffers();
    EXPECT_EQ(updates, 2);
}

TEST_F(TripleOfferBehaviourTest, TheVariantIsZeroOrOneWhateverTheCounterHolds) {
    struct Case {
        int counter;
        int variant;
        int afterCycle;
    };
    // A cycle adds one to the counter and goes back to 0 once that would pass 1: 0 becomes 1, both
    // 1 and 7 become 0, and -5 becomes -4. The variant is the counter held within 0 and 1, so 7
    // reads as 1 and -5 as 0.
    for (const Case c : {Case{-1, 0, 0}, Case{0, 0, 1}, Case{1, 1, 0}, Case{7, 1, 0}, Case{-5, 0, -4}}) {
        SCOPED_TRACE(c.counter);
        Profile::payments->data.emplace().TripleOfferCounter = c.counter;
        EXPECT_EQ(TripleOfferBehaviour::Variant(), c.variant);
        SetNow(Utc(2025, 1, 1, 10));
        ASSERT_TRUE(TripleOfferBehaviour::TryUpdateOfferDate());
        EXPECT_EQ(Payments().TripleOfferCounter, c.afterCycle);
        EXPECT_GE(TripleOfferBehaviour::Variant(), 0);
        EXPECT_LE(TripleOfferBehaviour::Variant(), 1);
    }
}

TEST_F(TripleOfferBehaviourTest, AMissingPackKeepsTheOfferAwayAndUnavailable) {
    SetLevel(30);
    ASSERT_TRUE(EnterMenu(Utc(2025, 1, 1, 10)));
    // The pack goes while a cycle is running, so IsAvailable() has to notice it without a new
    // start. The payments are then replaced to show that a first cycle is held back as well.
    std::erase_if(*Cfg::bank->packs,
                  [](const Scheme::BankPackData& p) { return p.id == "expensive_triple_offer_2"; });
    EXPECT_FALSE(Triple().IsAvailable());
    Profile::payments->data.emplace();
    EXPECT_FALSE(Triple().NeedShow());
}

}  // namespace
}  // namespace Game::Testing

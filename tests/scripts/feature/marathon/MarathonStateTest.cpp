// The marathon's life: joining an occurrence, counting ratings, the reward state and the claim.

#include "scripts/feature/marathon/Marathon.h"

#include <gtest/gtest.h>

#include "tests/scripts/feature/marathon/MarathonTest.h"

namespace Game {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;

// Moves a fake clock across week boundaries, lets Check join or end a marathon, scores with Win
// and reads the stored data and the reported statuses. Both dates are Mondays at 00:00 UTC, the
// starts of two successive occurrences. An occurrence that has ended goes into the reward state
// and blocks the next join until ClaimReward has run, so a test that crosses into a new week needs
// the order check, claim, check.
const DateTime Week1(2024, 1, 1, DateTimeKind::Utc);
const DateTime Week2(2024, 1, 8, DateTimeKind::Utc);

class MarathonStateTest : public MarathonTest {
protected:
    // Wins a level worth `rating` points.
    static void Win(std::int32_t rating) { Profile::progress->AddRating(rating); }

    // Moves an hour into the next week and lets the menu check.
    void NextWeek() {
        // The extra hour puts the clock clearly inside the new week instead of on its boundary.
        // The test clock starts on Monday at 00:00, so the first call lands on 8 January at 01:00.
        Step(7 * Day + 3600);
        Check();
    }
};

TEST_F(MarathonStateTest, JoiningAnOccurrenceStartsFreshAndIsAnnouncedOnce) {
    // Set before the join to show that it starts the score afresh but leaves the last crown and
    // the rules flag alone.
    Data().lastCrown = 1;
    Data().rules = true;
    Step(Day + 3600);  // Tuesday 01:00
    Check();
    EXPECT_TRUE(Marathon::IsActiveState());
    EXPECT_TRUE(Marathon::NeedShowEventStart);
    EXPECT_EQ(Data().start, Week1);
    // The occurrence began on Monday, but the player joined on Tuesday at 01:00; the actual start
    // is that moment cut down to its day.
    EXPECT_EQ(Data().actualStart, DateTime(2024, 1, 2, DateTimeKind::Utc));
    EXPECT_EQ(Data().regenCount, 1);
    EXPECT_EQ(Data().lastCrown, 1);
    EXPECT_TRUE(Data().rules);
    EXPECT_EQ(reports, std::vector<std::string>{"start 0"});

    // Cleared by hand, as if the announcement had been shown. A further check in the same
    // occurrence must not raise it again.
    Marathon::NeedShowEventStart = false;
    Check();
    EXPECT_FALSE(Marathon::NeedShowEventStart);
    EXPECT_EQ(Data().regenCount, 1);
}

TEST_F(MarathonStateTest, NoMarathonBelowItsLevelOrWhenSwitchedOff) {
    struct Case {
        const char* what;
        std::int32_t level;
        bool disabled;
        bool canStartNext;
    };
    // Each row breaks a single condition: level 23 is one below the minimum of 24, while the other
    // two rows pass the level and fail on a switch.
    for (const Case& c : std::vector<Case>{{"below the level", 23, false, true},
                                           {"switched off", 30, true, true},
                                           {"no new marathons", 30, false, false}}) {
        SCOPED_TRACE(c.what);
        Profile::levels->data->currentLevel = c.level;
        Cfg::marathon->minLevel = 24;
        Cfg::marathon->disabled = c.disabled;
        Cfg::marathon->canStartNext = c.canStartNext;
        Check();
        EXPECT_FALSE(Marathon::IsActiveState());
        EXPECT_EQ(Data().start, DateTime::MinValue);
    }
}

TEST_F(MarathonStateTest, SettingsWithoutATableStartNothing) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*spoil)();
    };
    const std::vector<Case> cases{
        {"no result curves",
         [] {
             BotSettings s = LineSettings();
             s.marathonCurves.clear();
             BotSettings::Set(s);
         }},
        {"no time curves",
         [] {
             BotSettings s = LineSettings();
             s.timeCurves.clear();
             BotSettings::Set(s);
         }},
        {"no rows", [] { Cfg::marathon->bucketSize = 0; }},
        {"no rating step", [] { Cfg::profile->ratingScoreStep = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts all settings right again before each case, so that only the part spoiled by this
        // case is broken.
        BotSettings::Set(LineSettings());
        Cfg::marathon->bucketSize = 6;
        Cfg::profile->ratingScoreStep = 10;
        c.spoil();
        Check();
        EXPECT_FALSE(Marathon::IsActiveState());
        EXPECT_FALSE(Marathon::IsRewardState());
        EXPECT_TRUE(Marathon::GetCurrentScoreTable().empty());
        // The start still has its initial value, so no check in this or an earlier case has
        // joined.
        EXPECT_EQ(Data().start, DateTime::MinValue);
    }
}

TEST_F(MarathonStateTest, RatingCountsOnlyWhileActiveAndOnline) {
    Win(30);  // before joining
    Check();
    Win(40);
    VardixGames::Net::InternetChecker::debugDisconnect = true;
    Win(50);
    VardixGames::Net::InternetChecker::debugDisconnect = false;
    Check();  // a second check does not count twice
    Win(10);
    // 40 + 10. The 30 came before the join and the 50 while offline, and the later check doesn't
    // make up for either.
    EXPECT_EQ(Data().playerScore, 50);
    NextWeek();
    Win(20);  // the week is over
    EXPECT_EQ(Data().playerScore, 50);
}

TEST_F(MarathonStateTest, AnEndedWeekWaitsForItsClaimBeforeTheNextJoin) {
    Check();
    NextWeek();
    EXPECT_FALSE(Marathon::IsActiveState());
    EXPECT_TRUE(Marathon::IsRewardState());
    EXPECT_FALSE(Marathon::CanStart());
    // The check inside NextWeek ran in week 2, yet the unclaimed week 1 is still the stored one.
    EXPECT_EQ(Data().start, Week1);

    Marathon::ClaimReward({});
    EXPECT_FALSE(Marathon::IsRewardState());
    Check();
    EXPECT_TRUE(Marathon::IsActiveState());
    EXPECT_EQ(Data().start, Week2);
    EXPECT_EQ(Data().regenCount, 2);
}

TEST_F(MarathonStateTest, TheClaimGivesThePrizeAndTheCrownOfTheFinalPlace) {
    // Without a join the target stays at its default of 1000: final opponent scores 1000, 830,
    // 660, 500, 330.
    struct Case {
        const char* what;
        std::int32_t score;
        int prizes;
        std::int32_t place;
        bool prize;
        std::int32_t coins;
        std::int32_t crown;
        const char* status;
    };
    // The place is one more than the number of opponents ahead: 700 is behind 1000 and 830, so
    // third; 600 is also behind 660, so fourth. The prize is 100 coins times the place. The crown
    // is the place less one, but only for the first three places and only with a prize: second
    // place without one leaves -1.
    const std::vector<Case> cases{
        {"first place", 2000, 4, 1, true, 100, 0, "finish_first_place 1"},
        {"third place", 700, 4, 3, true, 300, 2, "finish_third_place 3"},
        {"fourth place of four prizes", 600, 4, 4, true, 400, -1, "finish_without_place 4"},
        {"a place without a prize", 600, 3, 4, false, 0, -1, "finish_without_place 4"},
        {"second place without any prize", 900, 0, 2, false, 0, -1, "finish_second_place 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile::marathon->StopMarathon();
        Cfg::marathon->prizes = Prizes(c.prizes);
        Data().lastCrown = 1;  // from an earlier marathon
        // A start one week before the clock's week makes the marathon over without having been
        // joined, which is why the target keeps its default.
        Data().start = Week1.AddDays(-7);
        Data().isPrizeReceived = false;
        Data().playerScore = c.score;
        Marathon::Reset();
        ASSERT_TRUE(Marathon::IsRewardState());
        // Earlier steps may have reported too; only the claim's own status is to be compared.
        reports.clear();
        const std::int32_t coinsBefore = Coins();
        int handled = 0;
        int changes = 0;
        Profile::marathon->onStateChange.Add([&] { ++changes; });
        // The result says whether a prize was given, but the handler runs once in either case.
        EXPECT_EQ(Marathon::ClaimReward([&] { ++handled; }), c.prize);
        EXPECT_EQ(handled, 1);
        EXPECT_EQ(changes, 1) << "fired at once";
        EXPECT_EQ(Coins() - coinsBefore, c.coins);
        EXPECT_EQ(Data().lastCrown, c.crown);
        EXPECT_TRUE(Data().isPrizeReceived);
        EXPECT_EQ(reports, std::vector<std::string>{c.status});
        EXPECT_FALSE(Marathon::IsRewardState());
        // The handler refers to a counter that lives only for this round, so it must be removed
        // before the round ends.
        Profile::marathon->onStateChange.RemoveAll();
    }
}

TEST_F(MarathonStateTest, APrizeIsPresentedBeforeTheHandlerRuns) {
    Cfg::marathon->prizes = Prizes(4);
    Data().start = Week1.AddDays(-7);
    Data().playerScore = 2000;
    std::int32_t shownCoins = 0;
    Engine::Action closePresentation;
    // The presentation keeps its closing callback instead of calling it, which holds it open until
    // the test closes it. The claim's handler has to wait for that call.
    Marathon::showReceived =
        Marathon::ShowReceived([&](const Marathon::Items& items, const Engine::Action& onClosed) {
            shownCoins = items.at("coins");
            closePresentation = onClosed;
        });
    int handled = 0;
    Marathon::ClaimReward([&] { ++handled; });
    EXPECT_EQ(shownCoins, 100);
    EXPECT_EQ(handled, 0);
    closePresentation();
    EXPECT_EQ(handled, 1);
}

TEST_F(MarathonStateTest, SettingTheClockBackAndForthClaimsEachWeekOnce) {
    Check();
    Win(2000);
    NextWeek();  // week 1 is over
    Marathon::ClaimReward({});
    Check();  // joins week 2
    ASSERT_EQ(Data().start, Week2);
    Win(5000);  // above the top opponent's 2400, a target raised by week 1's rating
    // Taken after week 1 has been paid, so the later differences contain week 2 alone.
    const std::int32_t coins = Coins();

    clock.SetUtcNow(Week1.AddDays(3));  // back into week 1
    Check();
    EXPECT_NE(Data().start, Week1) << "week 1 is not joined again";
    EXPECT_FALSE(Marathon::CanStart());
    // Week 2 counts as over while the clock stands before it: its result can be claimed once.
    ASSERT_TRUE(Marathon::IsRewardState());
    Marathon::ClaimReward({});
    // 5000 points beat every opponent, so this is the first prize.
    EXPECT_EQ(Coins() - coins, 100);

    clock.SetUtcNow(Week2.AddDays(3));  // forward into week 2 again
    Check();
    // Week 2 is running again, but its claim is remembered and the reward state doesn't return.
    EXPECT_FALSE(Marathon::IsRewardState());
    clock.SetUtcNow(Week2.AddDays(8));  // week 3
    Check();
    EXPECT_FALSE(Marathon::IsRewardState()) << "week 2 was claimed already";
    // Eight days after Week2 is Tuesday of the third week. With nothing left to claim, the check
    // has joined that week at its Monday.
    EXPECT_EQ(Data().start, Week2.AddDays(7));
    EXPECT_EQ(Coins() - coins, 100);
}

TEST_F(MarathonStateTest, StoppingLeavesNothingToClaimAndJoinsTheCurrentOccurrenceAgain) {
    Check();
    Win(100);
    Marathon::StopMarathon();
    EXPECT_FALSE(Marathon::IsRewardState());
    // No check runs after the stop, so StopMarathon itself joins the running week again, with a
    // score of 0 and a second draw of opponents.
    EXPECT_EQ(Data().start, Week1);
    EXPECT_EQ(Data().playerScore, 0);
    EXPECT_EQ(Data().regenCount, 2);
}

TEST_F(MarathonStateTest, ARestartRebuildsTheSameTableAndKeepsTheMarathonActive) {
    Check();
    // Points and two days of progress make the table differ from a freshly started one, so a
    // restart that began anew would be noticed.
    Win(500);
    Step(2 * Day);
    const std::vector<PlayerResultData> before = Marathon::GetCurrentScoreTable();
    Relaunch();
    // The level and the calendar are set up again before Check, which needs both to recognise the
    // running occurrence.
    Profile::levels->data->currentLevel = 30;
    Profile::events->InitCalendar();
    Marathon::Reset();
    Check();
    EXPECT_TRUE(Marathon::IsActiveState());
    EXPECT_FALSE(Marathon::NeedShowEventStart);
    // The clock hasn't moved since the first table was taken, so any difference would come from
    // the rebuilding.
    EXPECT_EQ(Marathon::GetCurrentScoreTable(), before);
}

}  // namespace
}  // namespace Game

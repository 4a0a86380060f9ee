// The score table: the target score, the opponents' scores over the week, the order and the cache.

#include <gtest/gtest.h>

#include "scripts/feature/marathon/Marathon.h"
#include "tests/scripts/feature/marathon/MarathonTest.h"

namespace Game {
namespace {

// The tests join a marathon through Check, move the clock or the saved scores, and read the table
// again. Joining fixes the target in the marathon's data, and the opponents' scores follow from
// that target, the progress through the week and the curves in BotSettings. The clock, the profile
// and the settings are shared state, so a test sets the join time before Check and the viewing
// time after it. Scores and PlayerPlace reduce a table to the numbers being compared.
std::vector<std::int32_t> Scores(const std::vector<PlayerResultData>& table) {
    std::vector<std::int32_t> scores;
    for (const PlayerResultData& row : table)
        scores.push_back(row.score);
    return scores;
}

// Places start at 1, so -1 can't be mistaken for a real one when the table has no player row.
std::int32_t PlayerPlace(const std::vector<PlayerResultData>& table) {
    for (const PlayerResultData& row : table) {
        if (row.isPlayer())
            return row.place;
    }
    return -1;
}

using ScoreTableTest = MarathonTest;

// The target shrinks with the whole days missed: joining on day 1 leaves 6 of 7, so 1039 becomes
// 890, and day 6 leaves 1 of 7, which is 148. Day 6.9 still counts as day 6.
TEST_F(ScoreTableTest, ALaterJoinGetsALowerTarget) {
    struct Case {
        double joinDay;
        std::int32_t bestScore;
    };
    for (const Case& c : std::vector<Case>{{0, 1039}, {1, 890}, {2, 742}, {6, 148}, {6.9, 148}}) {
        SCOPED_TRACE(c.joinDay);
        // The target is set on joining, so each pass ends the marathon of the pass before and lets
        // Check join afresh at the new time.
        Profile::marathon->StopMarathon();
        clock.SetUtcNow(Engine::DateTime(2024, 1, 1, 1, 0, 0, Engine::DateTimeKind::Utc).AddDays(c.joinDay));
        Marathon::Reset();
        Check();
        ASSERT_TRUE(Marathon::IsActiveState());
        EXPECT_EQ(Data().bestScore, c.bestScore);
    }
}

TEST_F(ScoreTableTest, TheBestWeeklyRatingRaisesTheTargetAboveTheFloor) {
    // The highest entry counts, not the last one or the average: 900 would give only 1080.
    Profile::progress->data->weeklyRating = std::vector<std::int32_t>{300, 2000, 900};
    Check();
    EXPECT_EQ(Data().bestScore, 2400);  // 1.2 x 2000
}

TEST_F(ScoreTableTest, JoiningBeforeTheFirstDaysStartTimeCountsAsOnTime) {
    Cfg::calendar = VardixGames::Json::JsonUtils::FromJsonString<Scheme::CalendarData>(
        R"({"events":[{"id":"weekly","type":"marathon","ranges":[{"repeat":"mon 12:00","duration":"7d"}]}]})");
    // The fixture has already set up its own calendar, so the events must be initialised again to
    // take up the Monday 12:00 start.
    Profile::events->InitCalendar();
    clock.SetUtcNow(Engine::DateTime(2024, 1, 1, 13, 0, 0, Engine::DateTimeKind::Utc));
    Check();
    ASSERT_TRUE(Marathon::IsActiveState());
    // The start is kept as midnight of the join day, twelve hours before the range opens. That
    // must still give the full day 0 target.
    EXPECT_EQ(Data().actualStart, Engine::DateTime(2024, 1, 1, Engine::DateTimeKind::Utc));
    EXPECT_EQ(Data().bestScore, 1039);
}

TEST_F(ScoreTableTest, OpponentsClimbOverTheWeekInStepsOfTheRating) {
    Check();  // joined on day 0: a target of 1039
    struct Case {
        double day;
        std::vector<std::int32_t> scores;  // the player's 0 last
    };
    // Each score is target x progress x rank share, rounded down to 10. Half way through, the
    // second bot has 1039 x 0.5 x 5/6 = 432.9, so 430. After one hour even the best has only about
    // 6, which rounds to 0.
    const std::vector<Case> cases{
        {1.0 / 24, {0, 0, 0, 0, 0, 0}},
        {3.5, {510, 430, 340, 250, 170, 0}},
        {7, {1030, 860, 690, 510, 340, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        clock.SetUtcNow(Engine::DateTime(2024, 1, 1, Engine::DateTimeKind::Utc).AddDays(c.day));
        EXPECT_EQ(Scores(Marathon::GetCurrentScoreTable()), c.scores);
    }
}

TEST_F(ScoreTableTest, ThePlayerStaysAboveAnOpponentWithTheSameScore) {
    Check();
    clock.SetUtcNow(Engine::DateTime(2024, 1, 7, 23, 59, 59, Engine::DateTimeKind::Utc));
    // 690 is exactly what the third bot has by then, so the order of the two rows depends on the
    // tie rule alone.
    Data().playerScore = 690;
    const std::vector<PlayerResultData>& table = Marathon::GetCurrentScoreTable();
    EXPECT_EQ(Scores(table), (std::vector<std::int32_t>{1030, 860, 690, 690, 510, 340}));
    EXPECT_EQ(PlayerPlace(table), 3);
    EXPECT_EQ(Marathon::GetCurrentPlace(), 3);
    // Equal scores don't share a place: the two rows with 690 are third and fourth.
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(table[i].place, static_cast<std::int32_t>(i) + 1);
}

TEST_F(ScoreTableTest, ScoresRoundDownToTheStepAndNeverGoBelowZero) {
    BotSettings settings = LineSettings();
    // From -0.5 at the bottom rank to 1 at the top: the lower ranks come out negative.
    settings.marathonCurves = {Engine::Curve::Linear(0, -0.5f, 1, 1)};
    BotSettings::Set(settings);
    Cfg::profile->ratingScoreStep = 100;
    Check();
    clock.SetUtcNow(Engine::DateTime(2024, 1, 8, Engine::DateTimeKind::Utc));
    // Raw 1039, 779.25, 519.5, 259.75, 0: bot 4 ends at exactly 0, none below.
    EXPECT_EQ(Scores(Marathon::GetCurrentScoreTable()),
              (std::vector<std::int32_t>{1000, 700, 500, 200, 0, 0}));
    settings.marathonCurves = {Engine::Curve::Linear(0, -2.0f, 1, 1)};
    BotSettings::Set(settings);
    // The player's own score is not rounded: 10 stays 10 although the step is 100, and it ranks
    // above the bots held at 0.
    Data().playerScore = 10;
    EXPECT_EQ(Scores(Marathon::GetCurrentScoreTable()), (std::vector<std::int32_t>{1000, 500, 10, 0, 0, 0}));
}

TEST_F(ScoreTableTest, ThePreviousTableDiffersOnlyInThePlayersRow) {
    Check();
    Step(5 * 24 * 3600);
    Data().lastViewedScore = 100;
    Data().playerScore = 700;
    // Both tables are copied, so the second call can't change the first result before they are
    // compared.
    const std::vector<PlayerResultData> current = Marathon::GetCurrentScoreTable();
    const std::vector<PlayerResultData> previous = Marathon::GetPreviousScoreTable();
    auto bots = [](std::vector<PlayerResultData> table) {
        std::erase_if(table, [](const PlayerResultData& row) { return row.isPlayer(); });
        // The player's move shifts the bots' places. With 700 the player is second and pushes the
        // next bot to third, while with 100 that bot is second, so places are left out of the
        // comparison.
        for (PlayerResultData& row : table)
            row.place = 0;
        return table;
    };
    EXPECT_EQ(bots(current), bots(previous));
    EXPECT_LT(PlayerPlace(current), PlayerPlace(previous));
}

TEST_F(ScoreTableTest, TheTableIsReusedUntilTimeScoreOrLanguageChange) {
    Check();
    const std::vector<PlayerResultData>* first = &Marathon::GetCurrentScoreTable();
    // The pointer follows the table's own storage, so the contents need a separate copy. The same
    // address alone would not show that the rows stayed the same.
    const std::vector<PlayerResultData> copy = *first;
    EXPECT_EQ(&Marathon::GetCurrentScoreTable(), first);
    EXPECT_EQ(Marathon::GetCurrentScoreTable(), copy);

    Data().playerScore = 5000;
    EXPECT_EQ(PlayerPlace(Marathon::GetCurrentScoreTable()), 1);

    Scheme::SchemeContext::SetLanguageSource([] { return std::string("ru"); });
    for (const PlayerResultData& row : Marathon::GetCurrentScoreTable()) {
        if (!row.isPlayer() && row.nickname != "Player") {
            EXPECT_EQ(row.nickname.rfind("бот", 0), 0u) << row.nickname;
        }
    }

    Step(Day);
    EXPECT_NE(Scores(Marathon::GetCurrentScoreTable()), Scores(copy));
}

TEST_F(ScoreTableTest, ProgressRunsFromTheJoinDayToTheEndOfTheOccurrence) {
    clock.SetUtcNow(Engine::DateTime(2024, 1, 2, 6, 0, 0, Engine::DateTimeKind::Utc));
    Check();  // joined on Tuesday: six days from its midnight to the end
    struct Case {
        double daysAfterJoinDay;
        float progress;
    };
    // Progress counts from midnight of the join day, so at the moment of joining, 06:00, it is
    // already 0.25 / 6 and not 0.
    for (const Case& c : std::vector<Case>{{0.25, 0.25f / 6}, {3, 0.5f}, {6, 1.0f}}) {
        clock.SetUtcNow(Engine::DateTime(2024, 1, 2, Engine::DateTimeKind::Utc).AddDays(c.daysAfterJoinDay));
        EXPECT_FLOAT_EQ(Marathon::GetProgress(), c.progress) << c.daysAfterJoinDay;
    }
}

}  // namespace
}  // namespace Game

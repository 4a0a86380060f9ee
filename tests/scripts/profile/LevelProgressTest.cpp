#include <gtest/gtest.h>

#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/ProfileProgress.h"
#include "scripts/stats/WeekRatingEvent.h"
#include "tests/scripts/profile/ProfileTest.h"
#include "tests/support/LogCapture.h"

namespace Game {
namespace {

class LevelProgressTest : public ProfileTest {
protected:
    LevelProgressTest() {
        VardixGames::Core::Stats::Add<WeekRatingEvent>(Engine::Delegate<void(const WeekRatingEvent&)>(
            [this](const WeekRatingEvent& e) { weeks.push_back(e); }));
        LoadProfile();
    }

    void AddRatingOn(int year, int month, int day, std::int32_t points) {
        clock.SetUtcNow(Engine::DateTime(year, month, day, 12, 0, 0, 0, Engine::DateTimeKind::Utc));
        Profile::progress->AddRating(points);
    }
    std::vector<std::int32_t> Weekly() { return *Profile::progress->data->weeklyRating; }

    std::vector<WeekRatingEvent> weeks;
};

TEST_F(LevelProgressTest, WeeklyRatingOpensAWeekPerWeekNumberAndReportsTheFinishedOne) {
    std::vector<std::int32_t> fired;
    Profile::progress->OnChangeRating().Add(
        Engine::Delegate<void(std::int32_t)>([&](std::int32_t points) { fired.push_back(points); }));
    AddRatingOn(2024, 12, 23, 10);  // week 52
    EXPECT_EQ(Weekly(), (std::vector<std::int32_t>{10}));
    EXPECT_EQ(Profile::progress->data->lastRatingWeek, 52);
    EXPECT_TRUE(weeks.empty());

    AddRatingOn(2024, 12, 29, 5);  // Sunday: still week 52
    EXPECT_EQ(Weekly(), (std::vector<std::int32_t>{15}));

    TestSupport::LogCapture log;
    AddRatingOn(2024, 12, 30, 5);  // Monday: week 53 of 2024, not ISO's week 1 of 2025
    EXPECT_EQ(Profile::progress->data->lastRatingWeek, 53);
    EXPECT_EQ(Weekly(), (std::vector<std::int32_t>{15, 5}));
    ASSERT_EQ(weeks.size(), 1u);
    EXPECT_EQ(weeks[0].weekNum, 52);
    EXPECT_EQ(weeks[0].weekRating, 15);
    EXPECT_EQ(weeks[0].totalRating, 20);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, "Send weekly 52: 15"));

    AddRatingOn(2025, 1, 6, 1);  // week 2 of 2025
    EXPECT_EQ(Profile::progress->data->lastRatingWeek, 2);
    EXPECT_EQ(fired, (std::vector<std::int32_t>{10, 5, 5, 1}));
    EXPECT_EQ(Profile::progress->data->rating, 21);
}

TEST_F(LevelProgressTest, OnlyTheLastFiveWeeksAreKept) {
    const Engine::DateTime monday(2024, 3, 4, 12, 0, 0, 0, Engine::DateTimeKind::Utc);
    for (int week = 0; week < 6; ++week) {
        clock.SetUtcNow(monday.AddDays(7 * week));
        Profile::progress->AddRating(week + 1);
    }
    EXPECT_EQ(Weekly(), (std::vector<std::int32_t>{2, 3, 4, 5, 6}));
    EXPECT_EQ(weeks.size(), 5u);
}

TEST_F(LevelProgressTest, AStoredNullWeekListCountsAsEmpty) {
    Profile::progress->data->weeklyRating.reset();
    AddRatingOn(2024, 3, 4, 3);
    EXPECT_EQ(Weekly(), (std::vector<std::int32_t>{3}));
}

TEST_F(LevelProgressTest, CompletingAndFailingTheCurrentLevel) {
    LevelsProgress& levels = *Profile::levels;
    levels.IncreaseTries();
    levels.FailCurrentLevel();
    levels.CompleteLevel(120);
    levels.CompleteLevel(30);
    EXPECT_EQ(levels.data->currentLevel, 3);
    EXPECT_EQ(levels.data->TotalCompletedLevels(), 2);
    EXPECT_EQ(levels.data->score, 150);
    EXPECT_EQ(levels.data->winStreak, 2);
    EXPECT_EQ(levels.data->triesCount, 0);
    EXPECT_EQ(levels.data->currentLevelFails, 0);
    levels.FailCurrentLevel();
    EXPECT_EQ(levels.data->winStreak, 0);
    EXPECT_EQ(levels.data->winStreakAfterRevive, 0);
    EXPECT_EQ(levels.data->currentLevelFails, 1);
    EXPECT_EQ(levels.data->score, 150);
    Step();
    EXPECT_EQ(Stored("adventure").rfind(R"({"TotalCompletedLevels":2,"currentLevel":3,)", 0), 0u);
}

TEST_F(LevelProgressTest, AStoredCompletedLevelCountIsIgnoredOnRead) {
    Engine::KeyValueStore::SetString("adventure", R"({"TotalCompletedLevels":40,"currentLevel":7})");
    Profile::Unload();
    LoadProfile();
    EXPECT_EQ(Profile::levels->data->currentLevel, 7);
    EXPECT_EQ(Profile::levels->data->TotalCompletedLevels(), 6);
}

TEST_F(LevelProgressTest, StarsAndExtraGoalsPerLevel) {
    LevelsProgress& levels = *Profile::levels;
    EXPECT_EQ(levels.GetLevelStars(1), 0);
    EXPECT_EQ(levels.CountLevelsWithStars(3), 0);
    levels.AddLevelStars(1, 3);
    levels.AddLevelStars(2, 2);
    levels.AddLevelStars(3, 3);
    levels.AddLevelStars(2, 3);
    EXPECT_EQ(levels.CountLevelsWithStars(3), 3);
    EXPECT_EQ(levels.CountLevelsWithStars(2), 0);
    EXPECT_FALSE(levels.IsLevelExtraGoalDone(4));
    levels.AddLevelExtraGoal(4);
    EXPECT_TRUE(levels.IsLevelExtraGoalDone(4));
}

}  // namespace
}  // namespace Game

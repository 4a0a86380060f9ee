#include "scripts/core/DateTimeExtensions.h"

#include <gtest/gtest.h>

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

TEST(DateTimeExtensions, NextWeekdayAndTime) {
    const DateTime mondayTen(2024, 12, 30, 10, 0, 0, DateTimeKind::Utc);  // a Monday
    auto next = [&](Engine::DayOfWeek day, int hour) {
        return Game::DateTimeExtensions::GetNextDateTime(mondayTen, day, TimeSpan::FromHours(hour));
    };
    EXPECT_EQ(next(Engine::DayOfWeek::Monday, 10), DateTime(2025, 1, 6, 10, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(next(Engine::DayOfWeek::Monday, 11), DateTime(2024, 12, 30, 11, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(next(Engine::DayOfWeek::Sunday, 9), DateTime(2025, 1, 5, 9, 0, 0, DateTimeKind::Utc));
}

}  // namespace

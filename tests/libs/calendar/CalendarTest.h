#pragma once
// Calendar tests run on a clock they set by hand: the calendar's time provider reads `now`, and
// every test starts with an empty calendar.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/DateTime.h"
#include "libs/calendar/Calendar.h"
#include "tests/support/FreshGame.h"

namespace CalendarTests {

inline Engine::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return Engine::DateTime(year, month, day, hour, minute, second, Engine::DateTimeKind::Utc);
}

// Dates in failure messages as the ISO text.
inline std::string Text(Engine::DateTime date) {
    return date.ToIsoString();
}

class CalendarTest : public ::testing::Test {
protected:
    CalendarTest() {
        TestSupport::FreshGame::Reset();
        QuorvelUI::Calendar::Calendar::SetTimeProvider([this] { return now; });
    }
    ~CalendarTest() override { TestSupport::FreshGame::Reset(); }

    Engine::DateTime now = Utc(2024, 5, 12, 15, 0);
};

}  // namespace CalendarTests

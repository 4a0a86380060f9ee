#include "libs/calendar/CalendarTime.h"

#include <gtest/gtest.h>

#include "libs/calendar/Calendar.h"
#include "tests/libs/calendar/CalendarTest.h"

namespace CalendarTests {
namespace {

using Engine::DateTime;
using QuorvelUI::Calendar::Calendar;
using Scheme::CalendarTime;

class CalendarTimeTest : public CalendarTest {
protected:
    CalendarTimeTest() {
        Calendar::AddNamedDate("installTime", installTime);
        Calendar::AddNamedDate("installDay", installTime.Date());
    }

    DateTime installTime = Utc(2024, 2, 28, 17, 45, 12);
};

TEST_F(CalendarTimeTest, EvaluatesLiteralAndNamedFormulas) {
    struct Case {
        const char* formula;
        DateTime expected;
    };
    const Case cases[] = {
        {"12/05/2024 18:30", Utc(2024, 5, 12, 18, 30)},
        {"29/02/2024 10:00", Utc(2024, 2, 29, 10, 0)},
        {"31/12/2024 23:59", Utc(2024, 12, 31, 23, 59)},
        {"12/5/2024 18:30", DateTime::MinValue},  // one-digit month
        {"31/04/2024 10:00", DateTime::MinValue},
        {"29/02/2023 10:00", DateTime::MinValue},
        {" 12/05/2024 18:30", DateTime::MinValue},
        {"12/05/2024 18:30 ", DateTime::MinValue},
        {"12/05/2024", DateTime::MinValue},
        {"", DateTime::MinValue},
        {"@installTime", Utc(2024, 2, 28, 17, 45, 12)},
        {"@installDay", Utc(2024, 2, 28)},
        {"@installDay+1d", Utc(2024, 2, 29)},  // across the leap day
        {"@installDay+2d", Utc(2024, 3, 1)},
        {"@installTime+-1d", Utc(2024, 2, 27, 17, 45, 12)},
        {"@installTime+3d+5h", Utc(2024, 3, 2, 17, 45, 12)},  // pieces after the offset are ignored
        {"@installTime+junk", Utc(2024, 2, 28, 17, 45, 12)},
        {"@installTime-1d", DateTime::MinValue},  // "installTime-1d" is not a registered name
        {"@nope", DateTime::MinValue},
        {"@nope+-1d", DateTime::MinValue},  // stops at the calendar's start instead of throwing
        {"@", DateTime::MinValue},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(CalendarTime::FromString(c.formula).value()), Text(c.expected)) << c.formula;
    }
}

TEST_F(CalendarTimeTest, LiteralDatesCountUtcAndFormulasStayUnchanged) {
    CalendarTime time = CalendarTime::FromString("12/05/2024 18:30");
    EXPECT_EQ(time.value().Kind(), Engine::DateTimeKind::Utc);
    EXPECT_EQ(time.ToString(), "12/05/2024 18:30");
    EXPECT_EQ(CalendarTime::FromString("not a date").ToString(), "not a date");
}

TEST_F(CalendarTimeTest, NamedDatesAreReadAtEveryEvaluation) {
    CalendarTime time = CalendarTime::FromString("@later+1h");
    EXPECT_EQ(time.value(), DateTime::MinValue + Engine::TimeSpan(1, 0, 0));
    Calendar::AddNamedDate("later", Utc(2030, 1, 1));
    EXPECT_EQ(time.value(), Utc(2030, 1, 1, 1, 0));
}

}  // namespace
}  // namespace CalendarTests

#include "libs/calendar/Calendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/base/Lifetime.h"
#include "libs/calendar/CalendarSpan.h"
#include "tests/libs/calendar/CalendarTest.h"
#include "tests/support/LogCapture.h"

namespace CalendarTests {
namespace {

using Engine::DateTime;
using QuorvelUI::Calendar::Calendar;
using Scheme::CalendarActiveRange;
using Scheme::CalendarEvent;
using Scheme::CalendarRange;

CalendarEvent Event(const char* id, const char* type, const char* repeat, const char* duration) {
    CalendarRange range;
    if (repeat) {
        range.repeat = repeat;
    }
    range.duration = Scheme::CalendarSpan::FromString(duration);
    CalendarEvent event;
    event.id = id;
    event.type = type;
    event.ranges = std::vector<CalendarRange>{range};
    return event;
}

// Notes every start and end as "+id" and "-id".
class CalendarCheckTest : public CalendarTest {
protected:
    CalendarCheckTest() {
        Calendar::onStarted.Add([this](CalendarActiveRange range) { fired.push_back("+" + *range.id); });
        Calendar::onEnded.Add([this](CalendarActiveRange range) { fired.push_back("-" + *range.id); });
    }

    std::vector<std::string> ActiveIds() const {
        std::vector<std::string> ids;
        for (const CalendarActiveRange& range : Calendar::GetActiveRanges()) {
            ids.push_back(*range.id);
        }
        return ids;
    }

    std::vector<std::string> fired;
};

TEST_F(CalendarCheckTest, EndsEveryOverOccurrenceBeforeStartingAny) {
    now = Utc(2024, 5, 12, 10, 30);  // a Sunday
    Calendar::Init({Event("daily", "bonus", "10:00", "2h"), Event("late", "bonus", "22:00", "1h"),
                    Event("weekend", "sale", "sat 00:00", "2d")},
                   {CalendarActiveRange{"late", Utc(2024, 5, 11, 22, 0), 3600, 0},
                    CalendarActiveRange{"gone", Utc(2024, 5, 1), 60, 0},
                    CalendarActiveRange{"weekend", Utc(2024, 5, 11), 172800, 0}},
                   {});
    Calendar::CheckEvents();
    EXPECT_EQ(fired, (std::vector<std::string>{"-late", "-gone", "+daily"}));
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"weekend", "daily"}));
    EXPECT_EQ(Calendar::GetActiveRanges().back(),
              (CalendarActiveRange{"daily", Utc(2024, 5, 12, 10, 0), 7200, 0}));

    fired.clear();
    Calendar::CheckEvents();
    EXPECT_TRUE(fired.empty());
}

TEST_F(CalendarCheckTest, AnOccurrenceEndsOnlyAfterItsLastInstant) {
    Calendar::Init({Event("daily", "bonus", "10:00", "2h")}, {}, {});
    now = Utc(2024, 5, 12, 11, 0);
    Calendar::CheckEvents();
    CalendarActiveRange range = Calendar::GetActiveRanges().front();
    EXPECT_EQ(range.GetEndTime(), Utc(2024, 5, 12, 12, 0));

    now = Utc(2024, 5, 12, 12, 0);
    EXPECT_FALSE(range.IsEnded());
    EXPECT_FLOAT_EQ(range.GetProgress(), 1.0f);
    Calendar::CheckEvents();
    EXPECT_EQ(fired, (std::vector<std::string>{"+daily"}));

    now = now + Engine::TimeSpan(1);
    EXPECT_TRUE(range.IsEnded());
    Calendar::CheckEvents();
    // The saved occurrence has ended; the range itself no longer runs either.
    EXPECT_EQ(fired, (std::vector<std::string>{"+daily", "-daily"}));
    EXPECT_TRUE(Calendar::GetActiveRanges().empty());

    now = Utc(2024, 5, 12, 9, 59);
    EXPECT_TRUE(range.IsEnded());  // before the start counts as ended too
}

TEST_F(CalendarCheckTest, ARangeWithoutStartOrRepeatRestartsOnEveryCheck) {
    Calendar::Init({Event("always", "bonus", nullptr, "7d")}, {}, {});
    Calendar::CheckEvents();
    EXPECT_EQ(Calendar::GetActiveRanges().front().startTime, DateTime::MinValue);
    Calendar::CheckEvents();
    EXPECT_EQ(fired, (std::vector<std::string>{"+always", "-always", "+always"}));
}

TEST_F(CalendarCheckTest, ForceStopEndsARunningOccurrenceAndTheNextCheckStartsItAgain) {
    now = Utc(2024, 5, 12, 15, 0);
    CalendarActiveRange saved{"weekend", Utc(2024, 5, 11), 172800, 0};
    Calendar::Init({Event("weekend", "sale", "sat 00:00", "2d")}, {saved}, {});
    Calendar::StopEvent("weekend");
    Calendar::StopEvent("unknown");
    EXPECT_EQ(fired, (std::vector<std::string>{"-weekend"}));
    EXPECT_TRUE(Calendar::GetActiveRanges().empty());
    Calendar::CheckEvents();
    EXPECT_EQ(fired, (std::vector<std::string>{"-weekend", "+weekend"}));
    EXPECT_EQ(Calendar::GetActiveRanges(), (std::vector<CalendarActiveRange>{saved}));
}

TEST_F(CalendarCheckTest, StartEventRefusesNothingAndDuplicates) {
    Calendar::Init({}, {}, {});
    EXPECT_FALSE(Calendar::StartEvent(std::nullopt));
    EXPECT_TRUE(Calendar::StartEvent(CalendarActiveRange{"a", now, 60, 0}));
    EXPECT_FALSE(Calendar::StartEvent(CalendarActiveRange{"a", now, 120, 1}));
    EXPECT_EQ(fired, (std::vector<std::string>{"+a"}));
    EXPECT_EQ(Calendar::GetActiveRanges().size(), 1u);
    EXPECT_EQ(Calendar::GetActiveRanges().front().duration, 60);
}

TEST_F(CalendarCheckTest, ActiveByTypeIsTheFirstStartedWhoseEventExists) {
    now = Utc(2024, 5, 13, 12, 0);  // a Monday
    Calendar::Init(
        {Event("second", "marathon", "mon 00:00", "7d"), Event("first", "marathon", "mon 00:00", "7d"),
         Event("wheel", "wheel", "mon 00:00", "7d")},
        {CalendarActiveRange{"orphan", Utc(2024, 5, 13), 604800, 0},
         CalendarActiveRange{"first", Utc(2024, 5, 13), 604800, 4}},
        {});
    Calendar::CheckEvents();
    std::optional<CalendarActiveRange> marathon = Calendar::GetActiveByType("marathon");
    ASSERT_TRUE(marathon);
    EXPECT_EQ(*marathon->id, "first");
    EXPECT_EQ(marathon->index, 4);
    EXPECT_EQ(marathon->GetEvent(), Calendar::GetEvent("first"));
    EXPECT_FALSE(Calendar::GetActiveByType("Marathon"));
    EXPECT_FALSE(Calendar::GetActiveByType("orphan"));
    EXPECT_EQ(Calendar::GetEvent("orphan"), nullptr);
}

TEST_F(CalendarCheckTest, ABrokenEventIsSkippedAndTheRestRuns) {
    TestSupport::LogCapture log;
    CalendarEvent broken = Event("broken", "sale", nullptr, "1d");
    broken.ranges->front().start = Scheme::CalendarTime::FromString("01/01/2024 00:00");
    broken.ranges->front().every = Scheme::CalendarSpan::FromString("0s");
    Calendar::Init(
        {broken, Event("badRule", "sale", "31 13 * * 00:00", "1d"), Event("daily", "bonus", "10:00", "8h")},
        {}, {});
    EXPECT_NO_THROW(Calendar::CheckEvents());
    EXPECT_NO_THROW(Calendar::CheckEvents());
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"daily"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "month 13"));
}

TEST_F(CalendarCheckTest, HandlersMayAddEventsDuringACheck) {
    Calendar::Init({Event("a", "x", "10:00", "8h"), Event("b", "x", "10:00", "8h")}, {}, {});
    Calendar::onStarted.Add([](CalendarActiveRange range) {
        if (*range.id == "a") {
            for (int i = 0; i < 50; ++i) {
                Calendar::AddEvent(Event("late", "x", "10:00", "8h"));
            }
        }
    });
    Calendar::CheckEvents();
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"a", "b", "late"}));
}

TEST_F(CalendarCheckTest, NamedDatesKeepTheFirstRegistration) {
    TestSupport::LogCapture log;
    EXPECT_TRUE(Calendar::AddNamedDate("installTime", Utc(2024, 1, 1)));
    EXPECT_FALSE(Calendar::AddNamedDate("installTime", Utc(2025, 1, 1)));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "\"installTime\" is already registered"));
    EXPECT_EQ(Calendar::GetNamedDate("installTime"), Utc(2024, 1, 1));
    EXPECT_EQ(Calendar::GetNamedDate("other"), DateTime::MinValue);
}

TEST_F(CalendarCheckTest, ProgressIsTheShareOfTheOccurrenceThatHasPassed) {
    CalendarActiveRange range{"a", Utc(2024, 5, 12, 10, 0), 7200, 0};
    struct Case {
        DateTime now;
        float progress;
    };
    for (const Case& c : {Case{Utc(2024, 5, 12, 9, 0), 0.0f}, Case{Utc(2024, 5, 12, 10, 0), 0.0f},
                          Case{Utc(2024, 5, 12, 10, 30), 0.25f}, Case{Utc(2024, 5, 12, 13, 0), 1.0f}}) {
        now = c.now;
        EXPECT_FLOAT_EQ(range.GetProgress(), c.progress) << Text(c.now);
    }
    CalendarActiveRange instant{"b", Utc(2024, 5, 12, 10, 0), 0, 0};
    now = Utc(2024, 5, 12, 9, 0);
    EXPECT_EQ(instant.GetProgress(), 0.0f);
    now = Utc(2024, 5, 12, 10, 0);
    EXPECT_EQ(instant.GetProgress(), 1.0f);
}

TEST(CalendarClockTest, WithoutAProviderTheCalendarReadsTheEngineUtcClock) {
    Engine::VirtualClock clock;
    clock.SetUtcNow(Utc(2031, 7, 4, 5, 6));
    Engine::Clock::SetSource(&clock);
    Calendar::Reset();
    EXPECT_EQ(Calendar::GetTime(), Utc(2031, 7, 4, 5, 6));
    Calendar::SetTimeProvider([] { return Utc(2020, 1, 1); });
    EXPECT_EQ(Calendar::GetTime(), Utc(2020, 1, 1));
    Calendar::SetTimeProvider({});
    EXPECT_EQ(Calendar::GetTime(), Utc(2031, 7, 4, 5, 6));
    // A provider bound to an object that has gone is never called.
    {
        Engine::Lifetime owner;
        Calendar::SetTimeProvider(
            Calendar::TimeProvider([] { return Utc(2020, 1, 1); }).WatchedBy(owner.Watch()));
        EXPECT_EQ(Calendar::GetTime(), Utc(2020, 1, 1));
    }
    EXPECT_EQ(Calendar::GetTime(), Utc(2031, 7, 4, 5, 6));
    Calendar::Reset();
    Engine::Clock::SetSource(nullptr);
}

}  // namespace
}  // namespace CalendarTests

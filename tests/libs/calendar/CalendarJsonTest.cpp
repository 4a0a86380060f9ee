#include <gtest/gtest.h>

#include <string>

#include "libs/calendar/CalendarActiveRange.h"
#include "libs/calendar/CalendarData.h"
#include "libs/calendar/CalendarSpan.h"
#include "libs/json/JsonError.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonUtils.h"
#include "tests/libs/calendar/CalendarTest.h"

namespace CalendarTests {
namespace {

using Scheme::CalendarActiveRange;
using Scheme::CalendarData;
using Scheme::CalendarRange;
using VardixGames::Json::JsonError;
using VardixGames::Json::JsonUtils;

// A record that holds the calendar's two string types, as the profile's events record does.
struct ShiftRecord {
    Scheme::CalendarSpan clockSpan;
    std::optional<Scheme::CalendarTime> when;

    VARDIX_JSON_RECORD(ShiftRecord, clockSpan, when)
};

TEST(CalendarJsonTest, DatesAndSpansTravelAsTheirTexts) {
    ShiftRecord record;
    EXPECT_EQ(JsonUtils::GetJsonString(record), R"({"clockSpan":"0s","when":null})");

    record.clockSpan = Scheme::CalendarSpan::FromString("1d 2h");
    record.when = Scheme::CalendarTime::FromString("@installDay+1d");
    const std::string text = JsonUtils::GetJsonString(record);
    EXPECT_EQ(text, R"({"clockSpan":"1d2h","when":"@installDay+1d"})");

    std::optional<ShiftRecord> read = JsonUtils::FromJsonString<ShiftRecord>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->clockSpan, record.clockSpan);
    EXPECT_EQ(read->when, record.when);
}

TEST(CalendarJsonTest, ASpanOrDateThatIsNotAStringIsAReadError) {
    for (const char* text :
         {R"({"clockSpan":3600})", R"({"clockSpan":null})", R"({"when":{"formula":"x"}})"}) {
        EXPECT_THROW(JsonUtils::FromJsonString<ShiftRecord>(text), JsonError) << text;
    }
}

TEST(CalendarJsonTest, ConfigReadsEventsRangesAndPeriods) {
    const char* text = R"({"forceStop":["weekly"],"events":[
        {"id":"weekly","type":"marathon","subtype":"gold","period":{"start":"01/01/2024 00:00","end":null},
         "ranges":[{"repeat":"mon 00:00","duration":"7d"},{"start":"@installDay","every":"1d","duration":"1h","startIndex":2}]}
        ],"version":3})";
    std::optional<CalendarData> data = JsonUtils::FromJsonString<CalendarData>(text);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->version, 3);
    EXPECT_EQ(*data->forceStop, std::vector<std::string>{"weekly"});
    ASSERT_EQ(data->events->size(), 1u);
    const Scheme::CalendarEvent& event = data->events->front();
    EXPECT_EQ(event.subtype, "gold");
    EXPECT_EQ(event.period->start->formula, "01/01/2024 00:00");
    EXPECT_FALSE(event.period->end);
    ASSERT_EQ(event.ranges->size(), 2u);
    EXPECT_EQ((*event.ranges)[1].every->value, Engine::TimeSpan(1, 0, 0, 0));
    EXPECT_EQ((*event.ranges)[1].startIndex, 2);

    // Written back in member order, with absent members as null.
    EXPECT_EQ(JsonUtils::GetJsonString(*event.ranges),
              R"([{"repeat":"mon 00:00","start":null,"every":null,"duration":"7d","startIndex":0},)"
              R"({"repeat":null,"start":"@installDay","every":"1d","duration":"1h","startIndex":2}])");
    EXPECT_EQ(JsonUtils::GetJsonString(CalendarData{}), R"({"forceStop":[],"events":[],"version":0})");
}

TEST(CalendarJsonTest, SavedOccurrencesRoundTripExactly) {
    const CalendarActiveRange range{"weekly", Utc(2024, 5, 13), 604800, 19};
    const std::string text = JsonUtils::GetJsonString(range);
    EXPECT_EQ(text, R"({"id":"weekly","startTime":"2024-05-13T00:00:00Z","duration":604800,"index":19})");
    std::optional<CalendarActiveRange> read = JsonUtils::FromJsonString<CalendarActiveRange>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, range);
    EXPECT_EQ(read->startTime.Kind(), Engine::DateTimeKind::Utc);
    EXPECT_EQ(JsonUtils::GetJsonString(CalendarActiveRange{}),
              R"({"id":null,"startTime":"0001-01-01T00:00:00","duration":0,"index":0})");
}

}  // namespace
}  // namespace CalendarTests

#include <gtest/gtest.h>

#include "libs/calendar/Calendar.h"
#include "libs/json/JsonUtils.h"
#include "scripts/profile/ProfileEvents.h"
#include "tests/scripts/profile/ProfileTest.h"

namespace Game {
namespace {

using QuorvelUI::Calendar::Calendar;
using VardixGames::Json::JsonUtils;

class ProfileEventsTest : public ProfileTest {
protected:
    ProfileEventsTest() {
        Cfg::calendar = JsonUtils::FromJsonString<Scheme::CalendarData>(
            R"({"forceStop":["daily"],"events":[{"id":"daily","type":"gift",)"
            R"("ranges":[{"start":"@installDay","every":"1d","duration":"2h"}]}]})");
    }
};

TEST_F(ProfileEventsTest, TheGameClockIsUtcPlusTheStoredShift) {
    LoadProfile();
    EXPECT_EQ(Profile::events->GetTime(), clock.UtcNow());
    Engine::KeyValueStore::SetString("events", R"({"clockSpan":"1d","periods":[]})");
    Profile::Unload();
    LoadProfile();
    EXPECT_EQ(Profile::events->GetTime(), clock.UtcNow().AddDays(1));
    Profile::events->InitCalendar();
    EXPECT_EQ(Calendar::GetTime(), Profile::events->GetTime());
}

TEST_F(ProfileEventsTest, CalendarChangesAreSavedAsPeriods) {
    clock.Advance(1800);
    LoadProfile();
    Profile::events->InitCalendar();
    EXPECT_EQ(Calendar::GetNamedDate("installDay"),
              Engine::DateTime(2024, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc));
    EXPECT_TRUE(Profile::events->CheckEvents().empty());
    Step();
    EXPECT_EQ(
        Stored("events"),
        R"({"clockSpan":"0s","periods":[{"id":"daily","startTime":"2024-01-01T00:00:00Z","duration":7200,"index":0}]})");

    clock.Advance(3 * 3600);  // the occurrence is over
    Profile::events->CheckEvents();
    Step();
    EXPECT_EQ(Stored("events"), R"({"clockSpan":"0s","periods":[]})");
}

TEST_F(ProfileEventsTest, AForceStoppedOccurrenceEndsAtStartUpAndRestartsAtTheNextCheck) {
    Engine::KeyValueStore::SetString(
        "events",
        R"({"clockSpan":"0s","periods":[{"id":"daily","startTime":"2023-12-31T00:00:00Z","duration":7200,"index":0}]})");
    LoadProfile();
    Profile::events->InitCalendar();
    EXPECT_TRUE(Profile::events->data->periods->empty());
    Profile::events->CheckEvents();
    ASSERT_EQ(Profile::events->data->periods->size(), 1u);
    EXPECT_EQ((*Profile::events->data->periods)[0].startTime,
              Engine::DateTime(2024, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc));
}

TEST_F(ProfileEventsTest, TheMarathonChecksAfterTheCalendarHasStartedItsOccurrences) {
    LoadProfile();
    Profile::events->InitCalendar();
    std::size_t seenByMarathon = 99;
    ProfileEvents::checkMarathon =
        Engine::Action([&] { seenByMarathon = Calendar::GetActiveRanges().size(); });
    Profile::events->CheckEvents();
    ProfileEvents::checkMarathon = {};
    EXPECT_EQ(seenByMarathon, 1u);
}

}  // namespace
}  // namespace Game

// Statistics events as Firebase analytics events: the player's parameters first, the level and
// ad events of the table, and handlers that never fail their sender.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/SystemInfo.h"
#include "libs/core/ExceptionEvent.h"
#include "libs/core/Stats.h"
#include "scripts/analytics/FirebaseAnalyticsController.h"
#include "scripts/core/DevTools.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/ProfileStats.h"
#include "scripts/stats/AdRevenueEvent.h"
#include "scripts/stats/FinishLevelEvent.h"
#include "scripts/stats/StartLevelEvent.h"
#include "scripts/stats/TutorialCompletedEvent.h"
#include "sdk/firebase/FirebaseService.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFolder.h"
#include "tests/support/frame/FrameDriver.h"

namespace Game {
namespace {

using VardixGames::Core::Stats;

// The fixture loads a profile from a test folder, sets the language and level, and then starts the
// controller, which subscribes to the statistics events and logs app_open. The tests send events
// through Stats and read what reached the simulated Firebase, whose call record is shared. Tests
// that compare a complete list of events therefore reset that record before each new round. Events
// turns the record into short strings, so that names, order and parameters are compared together.
class FirebaseAnalyticsControllerTest : public ::testing::Test {
protected:
    FirebaseAnalyticsControllerTest() {
        // The store has to be open before the settings and the local profile are loaded from it.
        folder.OpenStore();
        Profile::LoadSettings();
        Profile::LoadLocal();
        Profile::settings->data->language = "en";
        Profile::levels->data->currentLevel = 10;
        // This comes last because app_open already carries the level and the language set above.
        FirebaseAnalyticsController::Init();
    }

    // The logged events after app_open: name, then the parameters after the player's six.
    static std::vector<std::string> Events() {
        std::vector<std::string> events;
        for (const Sdk::CallRecord& call : Sdk::SimulatedFirebase::Shared().Calls().Calls()) {
            if (call.name != "LogEvent" || call.parameters["name"] == "app_open")
                continue;
            std::string text = call.parameters["name"].get<std::string>();
            // An event logged without any parameters gives its bare name, while one that has only
            // the player's six gives the name and an empty object. The expected strings depend on
            // this difference.
            if (call.parameters.contains("parameters")) {
                // An ordered object keeps the parameters in the order they were sent, so a changed
                // order fails the comparison.
                nlohmann::ordered_json own = nlohmann::ordered_json::object();
                int position = 0;
                for (const auto& [key, value] : call.parameters["parameters"].items()) {
                    // The player's parameters are skipped by position, not by name. If their
                    // number changes, this 6 must change with it.
                    if (position++ >= 6)
                        own[key] = value;
                }
                text += " " + own.dump();
            }
            events.push_back(text);
        }
        return events;
    }

    static void Finish(std::int32_t level, bool complete) {
        FinishLevelEvent e;
        e.level = level;
        e.complete = complete;
        Stats::Send(e);
    }

    TestSupport::FrameDriver driver;
    TestSupport::TestFolder folder;
};

TEST_F(FirebaseAnalyticsControllerTest, AppOpenCarriesThePlayersParametersInOrder) {
    const auto open = Sdk::SimulatedFirebase::Shared().Calls().Last("LogEvent");
    // The record is dereferenced below, so the test must stop here if nothing was logged.
    ASSERT_TRUE(open);
    EXPECT_EQ(open->parameters["name"], "app_open");
    const auto& parameters = open->parameters["parameters"];
    std::vector<std::string> names;
    for (const auto& [key, value] : parameters.items())
        names.push_back(key);
    // This fixes the count and the order of the leading parameters, which Events relies on when it
    // skips six.
    EXPECT_EQ(names, (std::vector<std::string>{"platform", "app_version", "device", "level", "lang",
                                               "install_date"}));
    EXPECT_EQ(parameters["platform"], "android");
    EXPECT_EQ(parameters["app_version"], Engine::SystemInfo::Current().version);
    EXPECT_EQ(parameters["level"], 10);
    EXPECT_EQ(parameters["lang"], "en");
    // The install time goes out as whole seconds since the Unix epoch. The integer division drops
    // the fraction, so 1.9 seconds past the epoch would give 1.
    const std::int64_t install =
        (Profile::stats->data->installTime.Ticks() - Engine::DateTime::UnixEpochTicks) /
        Engine::TimeSpan::TicksPerSecond;
    EXPECT_EQ(parameters["install_date"], install);
}

TEST_F(FirebaseAnalyticsControllerTest, LevelEvents) {
    struct Case {
        std::int32_t currentLevel;
        std::int32_t level;
        bool complete;
        std::vector<std::string> expected;
    };
    // Finishing the current level adds level_up, and level 10 also adds its own event without
    // parameters, which level 15 does not have. Replaying level 10 at level 20, or failing it,
    // leaves only level_finish.
    const Case cases[] = {
        {10,
         10,
         true,
         {R"(level_finish {"levelName":"level10"})", R"(level_up {"levelName":"level10"})", "af_lvl_10"}},
        {15, 15, true, {R"(level_finish {"levelName":"level15"})", R"(level_up {"levelName":"level15"})"}},
        {20, 10, true, {R"(level_finish {"levelName":"level10"})"}},
        {10, 10, false, {R"(level_finish {"levelName":"level10"})"}},
    };
    for (const Case& c : cases) {
        // Without the reset, the events of earlier cases would still be in the list.
        Sdk::SimulatedFirebase::Shared().Reset();
        Profile::levels->data->currentLevel = c.currentLevel;
        Finish(c.level, c.complete);
        EXPECT_EQ(Events(), c.expected) << "level " << c.level << " at " << c.currentLevel;
    }
    Sdk::SimulatedFirebase::Shared().Reset();
    StartLevelEvent start;
    start.level = 7;
    Stats::Send(start);
    Stats::Send(Tav::TutorialCompletedEvent{});
    EXPECT_EQ(Events(),
              (std::vector<std::string>{R"(level_start {"levelName":"level7"})", "tutorial_complete {}"}));
}

TEST_F(FirebaseAnalyticsControllerTest, AnAdRevenueGivesTwoIdenticalEvents) {
    Tav::AdRevenueEvent e;
    e.type = Tav::AdDataType::Rewarded;
    e.source = "applovin";
    e.networkName = "net";
    e.identifier = "unit-1";
    e.revenue = 0.25;
    e.currency = "USD";
    e.placement = "pl";
    e.context = "ctx";
    e.countryCode = "ru";
    e.precision = "exact";
    Stats::Send(e);
    // The network name goes out as ad_source, while the event's own source becomes ad_platform.
    // The two are easy to swap.
    const std::string parameters =
        R"({"ad_platform":"applovin","ad_source":"net","ad_unit_name":"unit-1","ad_format":"Rewarded",)"
        R"("value":0.25,"currency":"USD","placement":"pl","context":"ctx","countryCode":"ru","precision":"exact"})";
    EXPECT_EQ(Events(), (std::vector<std::string>{"ad_impression " + parameters,
                                                  "ad_impression_custom " + parameters}));
}

TEST_F(FirebaseAnalyticsControllerTest, ASecondInitSubscribesNothingTwice) {
    // The fixture has already called Init once, so this is the second call.
    FirebaseAnalyticsController::Init();
    Sdk::SimulatedFirebase::Shared().Reset();
    Finish(3, false);
    // A failed level logs just level_finish, so a second entry here would mean that the handler
    // was subscribed twice.
    EXPECT_EQ(Events().size(), 1u);
}

TEST_F(FirebaseAnalyticsControllerTest, ExceptionsGoToTheLogsAndCrashReporting) {
    TestSupport::LogCapture log;
    std::vector<std::string> toolLines;
    DevTools::entry.addLog = [&toolLines](std::string_view text, Engine::LogLevel level) {
        // Lines of other levels are left out, so the comparison below sees only the exception.
        if (level == Engine::LogLevel::Exception)
            toolLines.emplace_back(text);
    };
    Stats::Send(VardixGames::Core::ExceptionEvent(std::make_exception_ptr(std::runtime_error("boom"))));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "boom"));
    // The tools get the message with a prefix, while crash reporting gets the bare text.
    EXPECT_EQ(toolLines, std::vector<std::string>{"Stat Ex: boom"});
    EXPECT_EQ(Sdk::SimulatedFirebase::Shared().Calls().Last("RecordException")->parameters["message"],
              "boom");
}

// Analytics that fails on every event with parameters.
class FailingFirebase : public Sdk::SimulatedFirebase {
public:
    using SimulatedFirebase::LogEvent;
    // Declaring this overload would hide the inherited ones of the same name, which is why the
    // using declaration brings them back.
    void LogEvent(const std::string&, const Sdk::Parameters&) override {
        throw std::runtime_error("offline");
    }
};

TEST_F(FirebaseAnalyticsControllerTest, AFailingHandlerNeverFailsTheSender) {
    FailingFirebase failing;
    // The service is replaced after Init, so the handlers must look it up when an event arrives
    // for the failure to reach them.
    Sdk::FirebaseService::Use(&failing);
    TestSupport::LogCapture log;
    EXPECT_NO_THROW(Finish(10, true));
    // The service holds a pointer to a local object, so it is released before that object goes out
    // of scope.
    Sdk::FirebaseService::Use(nullptr);
    // The error is caught in the handler and logged with the failed step and the exception's text.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[Firebase] level finish failed: offline"));
}

}  // namespace
}  // namespace Game

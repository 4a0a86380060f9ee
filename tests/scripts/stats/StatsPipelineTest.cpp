#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/Host.h"
#include "engine/app/SystemInfo.h"
#include "engine/app/VirtualClock.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/os/DeviceIdentity.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/Ticker.h"
#include "libs/devices/PlatformUtils.h"
#include "libs/net/InternetChecker.h"
#include "scripts/core/Cfg.h"
#include "scripts/core/DevTools.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/ProfileStats.h"
#include "scripts/scheme/StatsConfigData.h"
#include "scripts/stats/IdSessionIncreaseStatEvent.h"
#include "scripts/stats/LevelOpenStatEvent.h"
#include "scripts/stats/StatOutbox.h"
#include "scripts/stats/StatSendRequest.h"
#include "scripts/stats/UseHintStatEvent.h"
#include "scripts/stats/VardixStats.h"
#include "scripts/stats/WarningReceiver.h"
#include "tests/support/FreshGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFolder.h"
#include "tests/support/http/HttpTestServer.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::LogLevel;
using Game::VardixStats;
using TestSupport::HttpReply;
using TestSupport::RecordedRequest;

// A started game with a known profile and device, its statistics server on loopback, a virtual
// clock and a store file of its own that survives a simulated restart.
class StatsPipelineTest : public ::testing::Test {
protected:
    StatsPipelineTest() {
        TestSupport::FreshGame::Reset();
        Game::StatSendRequest::timeoutSeconds = 30;
        Engine::Clock::SetSource(&clock);
        clock.SetUtcNow(DateTime(2023, 11, 14, 22, 13, 21, DateTimeKind::Utc));
        Engine::Reachability::SetProbe([this] { return online; });
        folder.OpenStore();

        Engine::SystemInfo::Facts facts = Engine::SystemInfo::Current();
        facts.version = "1.2.3";
        Engine::SystemInfo::Set(facts);
        Scheme::StatsConfigData& stats = Game::Cfg::stats.emplace();
        stats.url = http.Url("");
        stats.debugUrl = http.Url("/debug");
        stats.batch = false;
        MakeProfile();
        Frame(0.0);
    }

    ~StatsPipelineTest() override {
        TestSupport::FreshGame::Reset();
        Game::StatSendRequest::timeoutSeconds = 30;
    }

    // What a new process forgets, short of the clock, the network and the store file.
    static void ResetStatics() {
        VardixStats::Reset();
        Engine::Routines::Reset();
        VardixGames::Core::DelayedCall::Reset();
        VardixGames::Core::Ticker::Reset();
        VardixGames::Net::InternetChecker::Reset();
        VardixGames::Core::PlatformUtils::Reset();
        Game::Profile::Unload();
        Game::Cfg::Reset();
        Game::StatSendRequest::timeoutSeconds = 30;
    }

    static void MakeProfile() {
        Game::Profile::Unload();
        auto& settings = Game::Profile::settings->data.emplace();
        settings.language = "ru";
        settings.country = "ru";
        auto& stats = Game::Profile::stats->data.emplace();
        stats.installTime = DateTime(2023, 11, 14, 22, 13, 20, DateTimeKind::Utc);
        stats.installVersion = "1.0.0";
        stats.sessionId = 3;
        Game::Profile::levels->data.emplace().currentLevel = 5;
    }

    static void SetDebug(bool on) { Game::Profile::settings->data->debug = on; }
    static Scheme::StatsConfigData& Config() { return *Game::Cfg::stats; }

    void Frame(double seconds) {
        clock.Advance(seconds);
        VardixGames::Core::DelayedCall::Tick();
        Engine::Host::RunFrame();
    }

    // One second of game time and its tick.
    void Second() {
        Frame(1.0);
        VardixGames::Core::Ticker::TickSecond();
        Frame(0.0);
    }

    // Zero-length frames until every post has been answered and handled; bounded so that a
    // broken network fails the test instead of hanging it.
    void AwaitPosts() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Engine::HttpClient::InFlight() > 0) {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp);
            Engine::HttpClient::Wait(10);
            Frame(0.0);
        }
        Frame(0.0);
    }

    static void SendOpen(const std::string& levelName) {
        Game::LevelOpenStatEvent e;
        e.levelName = levelName;
        VardixStats::Send(e);
    }

    // The bodies the server took with success, in arrival order.
    std::vector<std::string> Taken() const {
        std::vector<std::string> bodies;
        for (const RecordedRequest& r : http.Requests()) {
            if (taken(r))
                bodies.push_back(r.body);
        }
        return bodies;
    }

    static std::string Masked(const std::string& body) {
        static const std::regex uuid(
            R"("uuid":"[0-9a-f]{8}-[0-9a-f]{4}-7[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")");
        return std::regex_replace(body, uuid, R"("uuid":"U")");
    }

    static std::string LevelNames(const std::string& body) {
        static const std::regex name(R"re("level_name":"([^"]*)")re");
        std::string names;
        for (auto it = std::sregex_iterator(body.begin(), body.end(), name); it != std::sregex_iterator();
             ++it)
            names += (*it)[1].str() + " ";
        return names;
    }

    // Takes posts while `up`; answers 503 otherwise.
    void ServerUp(bool isUp) {
        up = isUp;
        for (const char* path : {"/event", "/batch"}) {
            http.Route("POST", path, [this](const RecordedRequest&) {
                return up ? HttpReply::Json("{}") : HttpReply::Text("down", 503);
            });
        }
    }
    std::function<bool(const RecordedRequest&)> taken = [](const RecordedRequest&) { return true; };

    Engine::VirtualClock clock;
    TestSupport::HttpTestServer http;
    TestSupport::TestFolder folder;
    bool online = true;
    std::atomic<bool> up = true;
};

TEST_F(StatsPipelineTest, AnUnbatchedEventIsPostedAtOnceWithTheCommonFieldsFirst) {
    ServerUp(true);
    VardixStats::Init();
    VardixStats::Send(Game::IdSessionIncreaseStatEvent{});
    AwaitPosts();

    std::vector<RecordedRequest> posts = http.Requests();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].path, "/event");
    EXPECT_EQ(posts[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(Masked(posts[0].body),
              R"({"event_name":"id_session_increase","app_name":"mirolan","uuid":"U","device_id":")" +
                  VardixGames::Core::PlatformUtils::GetDeviceId() +
                  R"(","app_version":"1.2.3","platform":"android","device":")" +
                  Engine::DeviceIdentity::DeviceModel() +
                  R"(","language":"ru","country":"ru","install_timestamp":1700000000000,)"
                  R"("client_timestamp":1700000001000,"current_level":5,"install_app_version":"1.0.0",)"
                  R"("adid":"notset","session_id":3,"is_debug":false})");
    EXPECT_TRUE(VardixStats::BatchList().empty());
}

TEST_F(StatsPipelineTest, ABatchGoesWhenFullOrDueAndAnEmptyOneOnlyRestartsTheInterval) {
    ServerUp(true);
    Config().batch = true;
    Config().maxBatchSize = 10;
    Config().flushInterval = 10;
    VardixStats::Init();

    for (int i = 1; i <= 9; ++i)
        SendOpen(std::to_string(i));
    Second();
    EXPECT_TRUE(http.Requests().empty());
    SendOpen("10");
    EXPECT_TRUE(http.Requests().empty());
    const std::deque<std::string> waiting = VardixStats::BatchList();
    Second();
    AwaitPosts();
    ASSERT_EQ(http.Requests().size(), 1u);
    std::string expected = "{\"data\":[";
    for (const std::string& e : waiting)
        expected += (expected.back() == '[' ? "" : ",") + e;
    expected += "]}";
    EXPECT_EQ(http.Requests()[0].path, "/batch");
    EXPECT_EQ(http.Requests()[0].body, expected);
    EXPECT_EQ(LevelNames(expected), "1 2 3 4 5 6 7 8 9 10 ");

    // Fewer than a full batch wait for the interval after the last flush.
    const DateTime flushed = VardixStats::LastFlush();
    SendOpen("11");
    for (int i = 0; i < 8; ++i)
        Second();
    EXPECT_EQ(http.Requests().size(), 1u);
    Second();
    Second();
    AwaitPosts();
    ASSERT_EQ(http.Requests().size(), 2u);
    EXPECT_EQ(LevelNames(http.Requests()[1].body), "11 ");
    EXPECT_GE(VardixStats::LastFlush(), flushed.AddSeconds(10));

    // Nothing waiting: no post, but the interval starts again.
    const DateTime before = VardixStats::LastFlush();
    for (int i = 0; i < 11; ++i)
        Second();
    EXPECT_EQ(http.Requests().size(), 2u);
    EXPECT_GT(VardixStats::LastFlush(), before);
}

TEST_F(StatsPipelineTest, TheDebugAddressServesOnlyInDebugModeWithTheDebugServerSwitch) {
    struct Case {
        bool debug, debugServer;
        std::string url;
    };
    for (const Case& c : std::vector<Case>{{false, false, http.Url("")},
                                           {false, true, http.Url("")},
                                           {true, false, http.Url("")},
                                           {true, true, http.Url("/debug")}}) {
        SetDebug(c.debug);
        VardixStats::SetStatDebugServer(c.debugServer);
        EXPECT_EQ(VardixStats::GetUrl(), c.url) << c.debug << c.debugServer;
    }
    EXPECT_EQ(Engine::KeyValueStore::GetInt("statDebugServer"), 1);
}

TEST_F(StatsPipelineTest, TheSwitchesAreReadFromTheirPreferences) {
    Engine::KeyValueStore::SetInt("statDebugServer", 1);
    Engine::KeyValueStore::SetInt("statWarnings", 1);
    Engine::KeyValueStore::SetInt("showDebugPanel", 0);
    VardixStats::Reset();
    EXPECT_TRUE(VardixStats::StatDebugServer());
    EXPECT_TRUE(VardixStats::ShowWarnings());
    EXPECT_FALSE(VardixStats::ShowDebugPanel());
}

TEST_F(StatsPipelineTest, SwitchedOffStatisticsPostNothingAndLoadNoScheme) {
    ServerUp(true);
    Config().enabled = false;
    VardixStats::Init();
    VardixStats::Send(Game::IdSessionIncreaseStatEvent{});
    for (int i = 0; i < 12; ++i)
        Second();
    AwaitPosts();
    EXPECT_TRUE(http.Requests().empty());
    EXPECT_FALSE(VardixStats::GetScheme().has_value());
    EXPECT_TRUE(VardixStats::BatchList().empty());
}

TEST_F(StatsPipelineTest, AnUnbatchedOutboxSurvivesAServerThatIsDownAndKeepsItsOrder) {
    taken = [](const RecordedRequest&) { return false; };
    ServerUp(false);
    VardixStats::Init();
    SendOpen("1");
    SendOpen("2");
    AwaitPosts();
    SendOpen("3");
    Second();
    AwaitPosts();
    EXPECT_EQ(VardixStats::BatchList().size(), 3u);

    // Offline: no post at all.
    const std::size_t attempts = http.Requests().size();
    online = false;
    Second();
    AwaitPosts();
    EXPECT_EQ(http.Requests().size(), attempts);

    online = true;
    ServerUp(true);
    const std::size_t failed = http.Requests().size();
    taken = [&, count = std::size_t{0}](const RecordedRequest&) mutable { return ++count > failed; };
    Second();
    AwaitPosts();
    std::string names;
    for (const std::string& body : Taken())
        names += LevelNames(body);
    EXPECT_EQ(names, "1 2 3 ");
    EXPECT_TRUE(VardixStats::BatchList().empty());
}

TEST_F(StatsPipelineTest, AFailedBatchIsSentAgainWithTheEventsThatCameSince) {
    ServerUp(false);
    Config().batch = true;
    Config().maxBatchSize = 2;
    VardixStats::Init();
    SendOpen("1");
    SendOpen("2");
    Second();
    AwaitPosts();
    ASSERT_EQ(http.Requests().size(), 1u);
    SendOpen("3");

    ServerUp(true);
    Second();
    AwaitPosts();
    ASSERT_EQ(http.Requests().size(), 2u);
    EXPECT_EQ(LevelNames(http.Requests()[1].body), "1 2 3 ");
    EXPECT_TRUE(VardixStats::BatchList().empty());
    Second();
    AwaitPosts();
    EXPECT_EQ(http.Requests().size(), 2u);
}

TEST_F(StatsPipelineTest, APostThatTimesOutCountsAsFailed) {
    Game::StatSendRequest::timeoutSeconds = 0.3;
    http.Route("POST", "/event", HttpReply::Json("{}").Delay(2.0));
    VardixStats::Init();
    SendOpen("1");
    AwaitPosts();
    EXPECT_EQ(VardixStats::BatchList().size(), 1u);

    ServerUp(true);
    Second();
    AwaitPosts();
    EXPECT_TRUE(VardixStats::BatchList().empty());
    ASSERT_EQ(http.Requests().size(), 2u);
    EXPECT_EQ(http.Requests()[0].body, http.Requests()[1].body);
}

TEST_F(StatsPipelineTest, AtMostOneBatchIsInFlight) {
    http.Route("POST", "/batch", HttpReply::Json("{}").Delay(0.5));
    Config().batch = true;
    Config().maxBatchSize = 2;
    VardixStats::Init();
    SendOpen("1");
    SendOpen("2");
    Second();
    SendOpen("3");
    SendOpen("4");
    Second();
    Second();
    EXPECT_EQ(Engine::HttpClient::InFlight(), 1);
    AwaitPosts();
    Second();
    AwaitPosts();
    ASSERT_EQ(http.Requests().size(), 2u);
    EXPECT_EQ(LevelNames(http.Requests()[0].body), "1 2 ");
    EXPECT_EQ(LevelNames(http.Requests()[1].body), "3 4 ");
}

TEST_F(StatsPipelineTest, APausePostsTheWaitingBatch) {
    ServerUp(true);
    Config().batch = true;
    VardixStats::Init();
    SendOpen("1");
    Engine::Host::SetPaused(true);
    AwaitPosts();
    ASSERT_EQ(http.Requests().size(), 1u);
    EXPECT_EQ(LevelNames(http.Requests()[0].body), "1 ");
}

TEST_F(StatsPipelineTest, EventsLeftAtAQuitAreSentByTheNextStart) {
    ServerUp(true);
    Config().batch = true;
    VardixStats::Init();
    SendOpen("1");
    SendOpen("2");
    Frame(0.0);

    // The next run: a new process state over the same store file.
    Engine::KeyValueStore::Close();
    ResetStatics();
    folder.OpenStore();
    Game::Cfg::stats.emplace();
    Config().url = http.Url("");
    Config().batch = true;
    MakeProfile();
    VardixStats::Init();
    SendOpen("3");
    Second();
    AwaitPosts();
    ASSERT_EQ(http.Requests().size(), 1u);
    EXPECT_EQ(LevelNames(http.Requests()[0].body), "1 2 3 ");
}

TEST_F(StatsPipelineTest, AnAddressThatIsNeitherHttpsNorLoopbackGetsNothing) {
    for (const char* url : {"", "http://stats.example.org", "http://127.example.org"}) {
        TestSupport::LogCapture log;
        Config().url = url;
        VardixStats::Init();
        SendOpen("1");
        SendOpen("2");
        Second();
        AwaitPosts();
        EXPECT_TRUE(http.Requests().empty()) << url;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << url;
    }
}

TEST_F(StatsPipelineTest, TheBusGivesATypedHandlerOnlyItsClassAndSendsALaterObjectOnce) {
    std::vector<std::string> hints, all;
    VardixStats::Add<Game::UseHintStatEvent>(Engine::Delegate<void(const Game::UseHintStatEvent&)>(
        [&](const Game::UseHintStatEvent& e) { hints.push_back(e.hintType); }));
    VardixStats::Add(Engine::Delegate<void(const Game::VardixStatEvent&)>(
        [&](const Game::VardixStatEvent& e) { all.push_back(e.GetName()); }));
    auto hint = std::make_shared<Game::UseHintStatEvent>();
    hint->hintType = "hammer";
    VardixStats::SendLater(hint, 1.0f);
    VardixStats::SendLater(hint, 2.0f);
    VardixStats::Send(Game::IdSessionIncreaseStatEvent{});
    for (int i = 0; i < 5; ++i)
        Frame(1.0);
    EXPECT_EQ(hints, std::vector<std::string>{"hammer"});
    EXPECT_EQ(all, (std::vector<std::string>{"id_session_increase", "use_hint"}));
}

TEST_F(StatsPipelineTest, TheWarningShowsTheEventsOwnFieldsAndOnRequestTheCommonOnes) {
    ServerUp(true);
    SetDebug(true);
    VardixStats::SetShowWarnings(true);
    VardixStats::Init();
    Game::UseHintStatEvent hammer;
    hammer.levelName = "5";
    hammer.hintType = "hammer";
    {
        TestSupport::LogCapture log;
        VardixStats::Send(hammer);
        ASSERT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_EQ(log.Lines().back().text,
                  "use_hint/level_type:/emitter_type:/progress:0/level_name:5/hint_type:hammer");
    }
    VardixStats::addCommonFieldsToWarning = true;
    TestSupport::LogCapture log;
    VardixStats::Send(hammer);
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    static const std::regex uuid("/uuid:[0-9a-f-]{36}/");
    EXPECT_EQ(
        std::regex_replace(log.Lines().back().text, uuid, "/uuid:U/"),
        "use_hint/event_name:use_hint/app_name:mirolan/uuid:U/device_id:" +
            VardixGames::Core::PlatformUtils::GetDeviceId() +
            "/app_version:1.2.3/platform:android/device:" + Engine::DeviceIdentity::DeviceModel() +
            "/language:ru/country:ru/install_timestamp:11/14/2023 22:13:20"
            "/client_timestamp:11/14/2023 22:13:21/current_level:5/install_app_version:1.0.0/adid:notset"
            "/session_id:3/is_debug:True/level_type:/emitter_type:/progress:0/level_name:5/hint_type:hammer");
    AwaitPosts();
}

TEST_F(StatsPipelineTest, WithoutASchemeTheWarningShowsEveryField) {
    Game::WarningReceiver warning("use_hint");
    warning.Add("app_name", "mirolan");
    warning.Add("is_debug", true);
    warning.Add("level_name", "5");
    TestSupport::LogCapture log;
    std::string popup;
    Game::DevTools::entry.showLogPopup = [&popup](std::string_view text, LogLevel level) {
        popup = level == LogLevel::Warning ? text : "";
    };
    warning.Log();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "use_hint/app_name:mirolan/is_debug:True/level_name:5");
    EXPECT_EQ(popup, log.Lines()[0].text);
}

TEST_F(StatsPipelineTest, PastTheOutboxCapTheOldestAreDroppedWithOneLogLine) {
    TestSupport::LogCapture log;
    Game::StatOutbox outbox;
    for (std::size_t i = 0; i < Game::StatOutbox::Capacity + 5; ++i)
        outbox.Push(std::to_string(i));
    EXPECT_EQ(outbox.Size(), Game::StatOutbox::Capacity);
    EXPECT_EQ(outbox.Events().front(), "5");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    // A post of the five oldest was made before the drops: nothing newer is removed.
    outbox.RemoveBefore(5);
    EXPECT_EQ(outbox.Size(), Game::StatOutbox::Capacity);
    outbox.RemoveBefore(7);
    EXPECT_EQ(outbox.Events().front(), "7");
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "scripts/stats/AbTestGoingStatEvent.h"
#include "scripts/stats/AbTestStartStatEvent.h"
#include "scripts/stats/AdRevenueStatEvent.h"
#include "scripts/stats/ApplicationPauseStatEvent.h"
#include "scripts/stats/IdSessionIncreaseStatEvent.h"
#include "scripts/stats/LevelExitStatEvent.h"
#include "scripts/stats/LevelOpenStatEvent.h"
#include "scripts/stats/PackageReceiver.h"
#include "scripts/stats/PaymentServerStatEvent.h"
#include "scripts/stats/ReviveUseStatEvent.h"
#include "scripts/stats/ReviveWindowShowStatEvent.h"
#include "scripts/stats/UseHintStatEvent.h"
#include "scripts/stats/VisitStatEvent.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Game::PackageReceiver;
using Game::VardixStatEvent;

// The common fields as the pipeline would stamp them, with a fixed uuid and clock.
void Stamp(const VardixStatEvent& e) {
    e.eventName = e.GetName();
    e.appName = "mirolan";
    e.uuid = "018bd12c-4c00-7000-8000-000000000001";
    e.deviceId = "3f2a";
    e.appVersion = "1.2.3";
    e.platform = "android";
    e.device = "Test Box";
    e.language = "ru";
    e.country = "ru";
    e.installTimestamp = DateTime(2023, 11, 14, 22, 13, 20, DateTimeKind::Utc);
    e.clientTimestamp = DateTime(2023, 11, 14, 22, 13, 21, DateTimeKind::Utc);
    e.currentLevel = 5;
    e.installAppVersion = "1.0.0";
    e.adid = "notset";
    e.sessionId = 3;
    e.isDebug = false;
}

std::string Common(const std::string& name) {
    return R"({"event_name":")" + name +
           R"(","app_name":"mirolan","uuid":"018bd12c-4c00-7000-8000-000000000001","device_id":"3f2a",)"
           R"("app_version":"1.2.3","platform":"android","device":"Test Box","language":"ru","country":"ru",)"
           R"("install_timestamp":1700000000000,"client_timestamp":1700000001000,"current_level":5,)"
           R"("install_app_version":"1.0.0","adid":"notset","session_id":3,"is_debug":false)";
}

std::string Encode(const VardixStatEvent& e) {
    Stamp(e);
    PackageReceiver package;
    e.Fill(package);
    return package.GetString();
}

TEST(StatPackage, EveryEventWritesTheCommonFieldsThenItsOwnInOrder) {
    struct Case {
        std::function<std::unique_ptr<VardixStatEvent>()> make;
        std::string name;
        std::string own;
    };
    const std::vector<Case> cases = {
        {[] { return std::make_unique<Game::IdSessionIncreaseStatEvent>(); }, "id_session_increase", ""},
        {[] { return std::make_unique<Game::ReviveWindowShowStatEvent>(); }, "revive_window_show", ""},
        {[] {
             auto e = std::make_unique<Game::AdRevenueStatEvent>();
             e->formatType = "INTER";
             e->placement = "level_end";
             e->source = "AppLovin";
             e->networkName = "Net";
             e->adUnitId = "u1";
             e->costUsd = 2;
             return e;
         },
         "ad_revenue",
         R"(,"format_type":"INTER","placement":"level_end","source":"AppLovin","waterfall_info":"",)"
         R"("network_name":"Net","network_placement":"","ad_unit_id":"u1","creative_id":"","cost_usd":2,)"
         R"("precision":"")"},
        {[] {
             auto e = std::make_unique<Game::LevelOpenStatEvent>();
             e->levelType = "main";
             e->openCount = 2;
             e->retryCount = 1;
             e->levelName = "12";
             return e;
         },
         "level_open", R"(,"level_type":"main","open_count":2,"retry_count":1,"level_name":"12")"},
        {[] {
             auto e = std::make_unique<Game::LevelExitStatEvent>();
             e->levelType = "main";
             e->levelName = "12";
             e->reviveCount = 1;
             e->spendBucks = 30;
             e->spendLightning = 2;
             e->spendWarehouse = 3;
             e->spendRandomizer = 4;
             e->spendWordFinder = 5;
             e->spendRotator = 6;
             e->progress = 80;
             e->levelTime = 95;
             e->movesCount = 14;
             e->status = "win";
             e->type = "complete";
             e->result = true;
             e->openCount = 2;
             e->retryCount = 1;
             return e;
         },
         "level_exit",
         R"(,"level_type":"main","level_name":"12","revive_count":1,"spend_bucks":30,"spend_lightning":2,)"
         R"("spend_warehouse":3,"spend_randomizer":4,"spend_word_finder":5,"spend_rotator":6,"progress":80,)"
         R"("level_time":95,"moves_count":14,"status":"win","type":"complete","result":true,"open_count":2,)"
         R"("retry_count":1)"},
        {[] {
             auto e = std::make_unique<Game::ReviveUseStatEvent>();
             e->type = "coins";
             return e;
         },
         "revive_use", R"(,"type":"coins")"},
        {[] {
             auto e = std::make_unique<Game::UseHintStatEvent>();
             e->levelName = "5";
             e->hintType = "hammer";
             return e;
         },
         "use_hint",
         R"(,"level_type":"","emitter_type":"","progress":0,"level_name":"5","hint_type":"hammer")"},
        {[] {
             auto e = std::make_unique<Game::VisitStatEvent>();
             e->os = "Linux 6.1";
             e->cpuCount = 8;
             e->cpuClock = 2400;
             e->ramSize = 16000;
             e->gpuSize = 512;
             e->screenWidth = 1080;
             e->screenHeight = 1920;
             return e;
         },
         "visit",
         R"(,"os":"Linux 6.1","cpu_count":8,"cpu_clock":2400,"ram_size":16000,"gpu_size":512,)"
         R"("screen_width":1080,"screen_height":1920)"},
        {[] {
             auto e = std::make_unique<Game::ApplicationPauseStatEvent>();
             e->isPause = true;
             e->os = "Linux 6.1";
             e->cpuCount = 8;
             return e;
         },
         "application_pause",
         R"(,"is_pause":true,"os":"Linux 6.1","cpu_count":8,"cpu_clock":0,"ram_size":0,"gpu_size":0,)"
         R"("screen_width":0,"screen_height":0)"},
        {[] {
             auto e = std::make_unique<Game::AbTestStartStatEvent>();
             e->name = "balance";
             e->group = 2;
             return e;
         },
         "ab_test_start", R"(,"name":"balance","group":2)"},
        {[] {
             auto e = std::make_unique<Game::AbTestGoingStatEvent>();
             e->name = "balance";
             e->group = 1;
             e->startDate = DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
             return e;
         },
         "ab_test_going", R"(,"name":"balance","group":1,"start_date":1704067200000)"},
        {[] {
             auto e = std::make_unique<Game::PaymentServerStatEvent>();
             e->isPurchaseRestore = true;
             return e;
         },
         "payment_server", R"(,"is_purchase_restore":true)"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<VardixStatEvent> event = c.make();
        EXPECT_EQ(event->GetName(), c.name);
        EXPECT_EQ(Encode(*event), Common(c.name) + c.own + "}") << c.name;
    }
}

TEST(StatPackage, StringsAreAsciiLiteralsEscapedPerUtf16Unit) {
    struct Case {
        std::string in;
        std::string out;
    };
    const std::vector<Case> cases = {
        {"", R"("")"},
        {std::string("a\0b", 3), R"("a\u0000b")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"C:\\dir", R"("C:\\dir")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {"\x01\x1f", R"("\u0001\u001f")"},
        {"Ёж", R"("\u0401\u0436")"},
        {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},
        {"\x7f~", R"("\u007f~")"},
        {"a\xff", R"("a\ufffd")"},
        {"\xC3\xA9", R"("\u00e9")"},
    };
    for (const Case& c : cases) {
        PackageReceiver package;
        package.Add("s", c.in);
        EXPECT_EQ(package.GetString(), "{\"s\":" + c.out + "}") << c.out;
    }
    PackageReceiver nullText;
    nullText.Add("s", static_cast<const char*>(nullptr));
    EXPECT_EQ(nullText.GetString(), R"({"s":""})");
}

TEST(StatPackage, ValueFormsFollowTheirType) {
    PackageReceiver package;
    package.Add("b", false);
    package.Add("i", std::int32_t{-7});
    package.Add("l", std::int64_t{9007199254740993});
    package.Add("f", 1.15f);
    package.Add("d", 0.1);
    package.Add("t", DateTime(1970, 1, 1, 0, 0, 1, 5, DateTimeKind::Utc));
    package.Add("s", "literal");
    package.AddItem("raw", "[1,2]", false);
    package.AddItem("text", "[1,2]", true);
    EXPECT_EQ(package.GetString(),
              R"({"b":false,"i":-7,"l":"9007199254740993","f":"1.15","d":"0.1","t":1005,"s":"literal",)"
              R"("raw":[1,2],"text":"[1,2]"})");
}

TEST(StatPackage, AnObjectWithoutMembersIsEmptyBraces) {
    EXPECT_EQ(PackageReceiver().GetString(), "{}");
}

}  // namespace

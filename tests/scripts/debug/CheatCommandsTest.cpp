// The cheat commands on a loaded profile: what each accepts, what it refuses (and then leaves as
// it was), and what it changes in the records, the clock and the store.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/app/Clock.h"
#include "engine/app/VirtualClock.h"
#include "engine/storage/KeyValueStore.h"
#include "libs/calendar/CalendarData.h"
#include "libs/core/DelayedCall.h"
#include "libs/json/JsonUtils.h"
#include "scripts/core/Cfg.h"
#include "scripts/debug/AdsCheats.h"
#include "scripts/debug/CheatForms.h"
#include "scripts/debug/EventsCheats.h"
#include "scripts/debug/ItemsCheats.h"
#include "scripts/debug/PiggyBankCheats.h"
#include "scripts/debug/ProfileCheats.h"
#include "scripts/debug/ProgressCheats.h"
#include "scripts/debug/StatsCheats.h"
#include "scripts/debug/WheelCheats.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfilePayments.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/profile/ProfileProgress.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/ProfileStats.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/scheme/BankPackData.h"
#include "scripts/scheme/PiggyBankData.h"
#include "scripts/scheme/ProfileData.h"
#include "scripts/scheme/WheelData.h"
#include "scripts/stats/VardixStats.h"
#include "tests/support/FreshGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFolder.h"

namespace Game {
namespace {

class CheatCommandsTest : public ::testing::Test {
protected:
    CheatCommandsTest() {
        TestSupport::FreshGame::Reset();
        Engine::Clock::SetSource(&clock);
        clock.SetUtcNow(Engine::DateTime(2026, 3, 10, 12, 0, 0, Engine::DateTimeKind::Utc));
        folder.OpenStore();
        Cfg::profile.emplace().lifeRecoverySeconds = 1800;
        Cfg::calendar.emplace();
        Profile::LoadSettings();
        Profile::LoadLocal();
        Tick();
    }
    ~CheatCommandsTest() override { TestSupport::FreshGame::Reset(); }

    // The delayed calls of one frame: the modules' pending saves run.
    static void Tick() { VardixGames::Core::DelayedCall::Tick(); }
    static std::string Stored(const std::string& key) { return Engine::KeyValueStore::GetString(key); }

    TestSupport::TestFolder folder;
    Engine::VirtualClock clock;
};

TEST_F(CheatCommandsTest, IntegerInputsTakeWholeThirtyTwoBitNumbersOnly) {
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"42", 42},
        {" -7 ", -7},
        {"+3", 3},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"abc", std::nullopt},
        {"1.5", std::nullopt},
        {"12a", std::nullopt},
        {"2147483648", std::nullopt},
        {"+-1", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(CheatForms::ParseInt(text), value) << '"' << text << '"';
}

TEST_F(CheatCommandsTest, ARefusedInputChangesNothingAndTheGetterStillShowsTheValue) {
    ASSERT_TRUE(ItemsCheats::SetCount(ProfileItems::Coins, "250"));
    ASSERT_TRUE(ProfileCheats::SetLevel("40"));
    ASSERT_TRUE(ProgressCheats::SetRating("70"));
    for (const char* text : {"", "many", "1e3", "99999999999"}) {
        EXPECT_FALSE(ItemsCheats::SetCount(ProfileItems::Coins, text)) << text;
        EXPECT_FALSE(ProfileCheats::SetLevel(text)) << text;
        EXPECT_FALSE(ProfileCheats::SetLifeRecoverySeconds(text)) << text;
        EXPECT_FALSE(ProgressCheats::SetRating(text)) << text;
    }
    // No level is numbered below 1.
    EXPECT_FALSE(ProfileCheats::SetLevel("0"));
    EXPECT_FALSE(ProfileCheats::SetLevel("-3"));
    EXPECT_EQ(ItemsCheats::Count(ProfileItems::Coins), "250");
    EXPECT_EQ(ProfileCheats::Level(), "40");
    EXPECT_EQ(ProfileCheats::LifeRecoverySeconds(), "1800");
    EXPECT_EQ(ProgressCheats::Rating(), "70");
}

TEST_F(CheatCommandsTest, ItemCountsAreSetSavedAndTold) {
    int told = 0;
    Profile::items->OnChanged().Add(Engine::Action([&told] { ++told; }));
    for (const std::string& item : ItemsCheats::Items()) {
        EXPECT_EQ(ItemsCheats::Count(item), std::to_string(Profile::items->GetCount(item))) << item;
        EXPECT_TRUE(ItemsCheats::SetCount(item, "500")) << item;
    }
    Tick();
    EXPECT_EQ(told, 7);
    const auto stored = VardixGames::Json::JsonUtils::LoadPref<Scheme::ProfileItemsData>("storage");
    ASSERT_TRUE(stored && stored->storage);
    for (const std::string& item : ItemsCheats::Items())
        EXPECT_EQ(stored->storage->find(item) ? *stored->storage->find(item) : -1, 500) << item;
}

TEST_F(CheatCommandsTest, TheLevelIsSetWithoutItsCachedLevelAndTheConfigOnlyForTheRun) {
    Profile::levels->data->cachedLevel.emplace().level = 7;
    ASSERT_TRUE(ProfileCheats::SetLevel(" 12"));
    ASSERT_TRUE(ProfileCheats::SetLifeRecoverySeconds("60"));
    Tick();
    const auto stored = VardixGames::Json::JsonUtils::LoadPref<Scheme::LevelsProgressData>("adventure");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->currentLevel, 12);
    EXPECT_FALSE(stored->cachedLevel);
    EXPECT_EQ(Cfg::profile->lifeRecoverySeconds, 60);
    EXPECT_FALSE(Engine::KeyValueStore::HasKey("profile"));
}

TEST_F(CheatCommandsTest, TheCountryIsStoredInLowerCase) {
    EXPECT_TRUE(ProfileCheats::SetCountry("DE"));
    EXPECT_EQ(ProfileCheats::Country(), "de");
    EXPECT_EQ(ProfileCheats::PlayerId(), Profile::settings->data->playerId.value());
}

TEST_F(CheatCommandsTest, ProfileDataShowsTheRecordAndTakesOnlyAValidOne) {
    Profile::piggyBank->data->startCoins = 40;
    const std::string shown = CheatForms::RecordText(Profile::piggyBank);
    EXPECT_NE(shown.find("\n  \"startCoins\": 40"), std::string::npos) << shown;

    TestSupport::LogCapture log;
    for (const char* text : {"", "{", "null", "[1]", R"({"startCoins": "many"})"}) {
        EXPECT_FALSE(CheatForms::ReplaceRecord(Profile::piggyBank, text)) << text;
        EXPECT_EQ(Profile::piggyBank->data->startCoins, 40) << text;
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no piggy_bank record"));

    std::string edited = shown;
    edited.replace(edited.find("40"), 2, "75");
    EXPECT_TRUE(CheatForms::ReplaceRecord(Profile::piggyBank, edited));
    Tick();
    EXPECT_EQ(VardixGames::Json::JsonUtils::LoadPref<Scheme::ProfilePiggyBankData>("piggy_bank")->startCoins,
              75);

    CheatForms::CleanRecord(Profile::piggyBank);
    Tick();
    EXPECT_EQ(*VardixGames::Json::JsonUtils::LoadPref<Scheme::ProfilePiggyBankData>("piggy_bank"),
              Scheme::ProfilePiggyBankData{});
}

TEST_F(CheatCommandsTest, TimeOffsetTakesOnlySpansAndMovesTheClockAtOnce) {
    const std::pair<const char*, std::optional<std::int64_t>> spans[] = {
        {"1d", 86400}, {"1d2h", 93600},  {"-30m", -1800},   {" 2h 5s ", 7205},
        {"0s", 0},     {"tomorrow", {}}, {"5", {}},         {"1x", {}},
        {"", {}},      {"d", {}},        {"99999999d", {}}, {"1d-", {}},
    };
    for (const auto& [text, seconds] : spans) {
        const std::optional<Scheme::CalendarSpan> span = EventsCheats::ParseSpan(text);
        ASSERT_EQ(span.has_value(), seconds.has_value()) << '"' << text << '"';
        if (span) {
            EXPECT_EQ(span->value, Engine::TimeSpan::FromSeconds(static_cast<double>(*seconds))) << text;
        }
    }

    EXPECT_EQ(EventsCheats::TimeOffset(), "0s");
    EXPECT_EQ(EventsCheats::CurrentTime(), "03/10/2026 12:00:00");
    EXPECT_TRUE(EventsCheats::SetTimeOffset("1d"));
    EXPECT_EQ(EventsCheats::CurrentTime(), "03/11/2026 12:00:00");
    EXPECT_FALSE(EventsCheats::SetTimeOffset("next week"));
    EXPECT_EQ(EventsCheats::TimeOffset(), "1d");
    Tick();
    EXPECT_EQ(
        VardixGames::Json::JsonUtils::LoadPref<Scheme::ProfileEventsData>("events")->clockSpan.ToString(),
        "1d");
}

TEST_F(CheatCommandsTest, TimeFromInstallFollowsTheGameClock) {
    Profile::stats->data->installTime = Engine::DateTime(2026, 3, 9, 10, 0, 0, Engine::DateTimeKind::Utc);
    EXPECT_EQ(EventsCheats::TimeFromInstall(), "1d2h");
    ASSERT_TRUE(EventsCheats::SetTimeOffset("-2h"));
    EXPECT_EQ(EventsCheats::TimeFromInstall(), "1d");
}

TEST_F(CheatCommandsTest, FillingThePiggyBankMovesItsStartBack) {
    Scheme::PiggyBankData& config = Cfg::piggyBank.emplace();
    config.maxCoins = 500;
    config.buyFromCoins = 300;
    config.coinsPerLevel = 30;
    Profile::levels->data->currentLevel = 40;

    ASSERT_TRUE(PiggyBankCheats::FillFull());
    EXPECT_EQ(Profile::piggyBank->data->startLevel, 23);
    EXPECT_EQ(Profile::piggyBank->data->GetCoins(config, 40), 500);

    ASSERT_TRUE(PiggyBankCheats::FillCanBuy());
    EXPECT_EQ(Profile::piggyBank->data->startLevel, 30);
    EXPECT_TRUE(Profile::piggyBank->data->CanBuy(config, 40));

    PiggyBankCheats::AddCoins(25);
    PiggyBankCheats::AddCoins(100);
    EXPECT_EQ(Profile::piggyBank->data->startCoins, 125);
    PiggyBankCheats::CleanAll();
    EXPECT_EQ(*Profile::piggyBank->data, Scheme::ProfilePiggyBankData{});
}

TEST_F(CheatCommandsTest, APiggyBankThatEarnsNothingPerLevelIsNotFilled) {
    Cfg::piggyBank.emplace().maxCoins = 500;
    Profile::piggyBank->data->startLevel = 8;
    TestSupport::LogCapture log;
    EXPECT_FALSE(PiggyBankCheats::FillFull());
    EXPECT_FALSE(PiggyBankCheats::FillCanBuy());
    EXPECT_EQ(Profile::piggyBank->data->startLevel, 8);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no coins per level"));
}

TEST_F(CheatCommandsTest, TheRatingMovesByItsDifferenceThroughThisWeek) {
    std::int32_t told = 0;
    Profile::progress->OnChangeRating().Add(
        Engine::Delegate<void(std::int32_t)>([&told](std::int32_t p) { told += p; }));
    ASSERT_TRUE(ProgressCheats::SetRating("120"));
    ASSERT_TRUE(ProgressCheats::SetRating("100"));
    EXPECT_EQ(ProgressCheats::Rating(), "100");
    EXPECT_EQ(told, 100);
    EXPECT_EQ(Profile::progress->data->weeklyRating->back(), 100);
}

TEST_F(CheatCommandsTest, AdsBackOnForgetsTheRemoveAdsPurchasesOnly) {
    Scheme::BankConfigData& bank = Cfg::bank.emplace();
    bank.packs.emplace();
    Scheme::BankPackData& removeAds = bank.packs->emplace_back();
    removeAds.id = "no_ads";
    removeAds.actions = std::vector<std::string>{"removeAds"};
    bank.packs->emplace_back().id = "coins_1";
    auto& purchases = *Profile::payments->data->purchases;
    purchases.emplace_back().packId = "no_ads";
    purchases.emplace_back().packId = "coins_1";

    AdsCheats::ToggleAdsOff();
    EXPECT_TRUE(AdsCheats::AdsOff());
    EXPECT_EQ(purchases.size(), 2u);
    AdsCheats::ToggleAdsOff();
    EXPECT_FALSE(AdsCheats::AdsOff());
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].packId, "coins_1");
}

TEST_F(CheatCommandsTest, TheDebugPanelSwitchIsStoredAndToldToTheConsoleListener) {
    int told = 0;
    Profile::settings->onToggleDebug.Add(Engine::Action([&told] { ++told; }));
    StatsCheats::ToggleDebugPanel();
    EXPECT_TRUE(VardixStats::ShowDebugPanel());
    EXPECT_EQ(told, 1);
    StatsCheats::ToggleDebugServer();
    StatsCheats::ToggleWarnings();
    EXPECT_EQ(Engine::KeyValueStore::GetInt("showDebugPanel"), 1);
    EXPECT_EQ(Engine::KeyValueStore::GetInt("statDebugServer"), 1);
    EXPECT_EQ(Engine::KeyValueStore::GetInt("statWarnings"), 1);
}

TEST_F(CheatCommandsTest, TheDelayedCallTestLogsFiveFramesThenThrowsAndIsDropped) {
    TestSupport::LogCapture log;
    StatsCheats::TestDelayedCallException();
    for (int frame = 0; frame < 10; ++frame)
        Tick();
    std::vector<std::string> lines;
    for (const auto& line : log.Lines())
        lines.push_back(line.text);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
              (std::vector<std::string>{"Frame 1", "Frame 2", "Frame 3", "Frame 4", "Frame 5"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Test exception 6"));
}

TEST_F(CheatCommandsTest, TheWheelConfigIsReplacedForTheRunOnlyByAValidOne) {
    Cfg::wheel.emplace().freeSpins = 2;
    const std::string shown = WheelCheats::Config();
    EXPECT_NE(shown.find("\"freeSpins\": 2"), std::string::npos) << shown;
    EXPECT_FALSE(WheelCheats::SetConfig("{\"freeSpins\": true}"));
    EXPECT_EQ(Cfg::wheel->freeSpins, 2);
    std::string edited = shown;
    edited.replace(edited.find("\"freeSpins\": 2"), 14, "\"freeSpins\": 4");
    EXPECT_TRUE(WheelCheats::SetConfig(edited));
    EXPECT_EQ(Cfg::wheel->freeSpins, 4);
    EXPECT_FALSE(Engine::KeyValueStore::HasKey("wheel_config"));
}

}  // namespace
}  // namespace Game

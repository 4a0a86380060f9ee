#include <gtest/gtest.h>

#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfileMarathon.h"
#include "scripts/profile/ProfilePayments.h"
#include "scripts/profile/ProfileProgress.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/ProfileStats.h"
#include "scripts/profile/ProfileTests.h"
#include "scripts/profile/ProfileWheel.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/profile/module/ProfileQuarantine.h"
#include "tests/scripts/profile/ProfileTest.h"
#include "tests/support/LogCapture.h"

namespace Game {
namespace {

const std::vector<std::string> moduleKeys{"progress",   "adventure", "storage",  "settings", "StarsGift",
                                          "DailyGift",  "Tutorials", "payments", "stats",    "tests",
                                          "piggy_bank", "wheel",     "events",   "marathon"};

// The copy aside is named after the module and the time of the load; the clock does not move
// between the load and the look-up.
std::vector<std::string> QuarantineKeys(const std::string& moduleName) {
    std::vector<std::string> found;
    std::string key = ProfileQuarantine::KeyFor(moduleName);
    if (Engine::KeyValueStore::HasKey(key)) {
        found.push_back(key);
    }
    return found;
}

TEST_F(ProfileTest, FirstLaunchCreatesEveryRecordAndWritesThemOnTheNextTick) {
    LoadProfile();
    for (const std::string& key : moduleKeys) {
        EXPECT_FALSE(Engine::KeyValueStore::HasKey(key)) << key << " written before the tick";
    }
    Step();
    for (const std::string& key : moduleKeys) {
        EXPECT_TRUE(Engine::KeyValueStore::HasKey(key)) << key;
    }
    EXPECT_TRUE(Profile::WasProfileCreatedOnLoad());
    EXPECT_EQ(Profile::settings->data->firstLaunchTimeUtc, clock.UtcNow());
    EXPECT_EQ(Stored("storage"),
              R"({"storage":{"lives":5,"coins":100},"lifeRecoveryStart":"0001-01-01T00:00:00"})");
    EXPECT_EQ(Stored("events"), R"({"clockSpan":"0s","periods":[]})");
    EXPECT_EQ(Stored("progress"), R"({"rating":0,"weeklyRating":[],"lastRatingWeek":-1})");
    EXPECT_EQ(Stored("piggy_bank"), R"({"boughtCounter":0,"startLevel":0,"startCoins":0,"lastShowAt":-2})");
}

TEST_F(ProfileTest, ManyChangesInOneFrameAreOneWriteOfTheFinalState) {
    LoadProfile();
    Step();
    for (int i = 0; i < 10; ++i) {
        Profile::items->AccrueItem(ProfileItems::Coins, 1, BalanceChangeSource::Named("test"));
    }
    EXPECT_EQ(Stored("storage"),
              R"({"storage":{"lives":5,"coins":100},"lifeRecoveryStart":"0001-01-01T00:00:00"})");
    Step();
    EXPECT_EQ(Stored("storage"),
              R"({"storage":{"lives":5,"coins":110},"lifeRecoveryStart":"0001-01-01T00:00:00"})");
    // No second write is pending: what is stored now stays.
    Engine::KeyValueStore::SetString("storage", "sentinel");
    Step();
    EXPECT_EQ(Stored("storage"), "sentinel");
}

TEST_F(ProfileTest, AChangeWithoutSetDirtyTravelsWithTheNextSave) {
    LoadProfile();
    Step();
    Profile::levels->data->score = 77;  // no SetDirty
    Step();
    EXPECT_EQ(Stored("adventure").find("\"score\":77"), std::string::npos);
    Profile::levels->IncreaseTries();
    Step();
    EXPECT_NE(Stored("adventure").find("\"triesCount\":1,"), std::string::npos);
    EXPECT_NE(Stored("adventure").find("\"score\":77"), std::string::npos);
}

TEST_F(ProfileTest, ReloadAfterASaveReadsTheSavedRecords) {
    LoadProfile();
    Profile::items->AccrueItem(ProfileItems::BoosterHammer, 3, BalanceChangeSource::Named("test"));
    Profile::levels->CompleteLevel(250);
    Profile::tutorialProgress->AddCompleted("TutorialFirstLevel");
    const std::string hash = *Profile::stats->data->uniqueHash;
    Relaunch();

    EXPECT_FALSE(Profile::WasProfileCreatedOnLoad());
    EXPECT_FALSE(Profile::items->WasCreatedOnLoad());
    EXPECT_EQ(Profile::items->GetCount(ProfileItems::BoosterHammer), 3);
    EXPECT_EQ(Profile::levels->data->currentLevel, 2);
    EXPECT_EQ(Profile::levels->data->score, 250);
    EXPECT_TRUE(Profile::tutorialProgress->IsCompleted("TutorialFirstLevel"));
    EXPECT_EQ(Profile::stats->data->uniqueHash, hash);
    EXPECT_EQ(Profile::stats->data->sessionId, 2);
}

TEST_F(ProfileTest, AStoredNullIsLikeAnAbsentKey) {
    Engine::KeyValueStore::SetString("tests", "null");
    LoadProfile();
    EXPECT_TRUE(Profile::tests->WasCreatedOnLoad());
    EXPECT_EQ(Profile::tests->GetRoom(), -1);
    EXPECT_TRUE(QuarantineKeys("tests").empty());
}

TEST_F(ProfileTest, MissingMembersTakeDefaultsAndUnknownKeysVanishOnTheNextWrite) {
    Engine::KeyValueStore::SetString("progress", R"({"rating":40,"legacy":{"a":[1,2]}})");
    LoadProfile();
    EXPECT_FALSE(Profile::progress->WasCreatedOnLoad());
    EXPECT_EQ(Profile::progress->data->rating, 40);
    EXPECT_EQ(Profile::progress->data->lastRatingWeek, -1);
    Step();
    EXPECT_EQ(Stored("progress"), R"({"rating":40,"legacy":{"a":[1,2]}})")
        << "a loaded record schedules no write";
    Profile::progress->SetDirty();
    Step();
    EXPECT_EQ(Stored("progress"), R"({"rating":40,"weeklyRating":[],"lastRatingWeek":-1})");
}

TEST_F(ProfileTest, AnUnreadableRecordIsKeptAsideAndStartUpGoesOn) {
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"storage", R"({"storage":{"coins":"many"}})"},  // a member of the wrong kind
        {"payments", R"({"purchases":[{"packId":)"},     // damaged text
        {"stats", ""},                                   // empty text
    };
    for (const Case& c : cases) {
        Engine::KeyValueStore::SetString(c.key, c.text);
    }
    TestSupport::LogCapture log;
    LoadProfile();

    for (const Case& c : cases) {
        const std::vector<std::string> aside = QuarantineKeys(c.key);
        ASSERT_EQ(aside.size(), 1u) << c.key;
        EXPECT_EQ(Stored(aside[0]), c.text) << c.key;
        EXPECT_TRUE(
            log.Contains(Engine::LogLevel::Error, std::string("Profile ") + c.key + " could not be read"));
    }
    // Empty records replace the unreadable ones, and every other module loaded.
    EXPECT_EQ(Profile::items->GetCount(ProfileItems::Coins), 100);
    EXPECT_TRUE(Profile::payments->data->purchases->empty());
    EXPECT_EQ(Profile::stats->data->sessionId, 1);
    EXPECT_TRUE(Profile::marathon->data.has_value());
    Step();
    EXPECT_EQ(Stored("storage"),
              R"({"storage":{"lives":5,"coins":100},"lifeRecoveryStart":"0001-01-01T00:00:00"})");

    // The copies aside survive the next launch.
    const std::string key = QuarantineKeys("payments")[0];
    Relaunch();
    EXPECT_EQ(Stored(key), cases[1].text);
}

// Stored records hold e-mail addresses: the line about an unreadable one names the key, the member
// and the kind of error, never a piece of the text.
TEST_F(ProfileTest, TheQuarantineLineQuotesNothingOfTheStoredText) {
    struct Case {
        const char* key;
        const char* text;
        const char* logged;
    };
    const Case cases[] = {
        {"settings", R"({"firstLaunchTimeUtc":"jane.doe@example.com"})",
         "Profile settings could not be read (at ProfileSettingsData.firstLaunchTimeUtc: invalid datetime "
         "format); its text is kept under settings.unreadable."},
        {"payments", R"({"purchases":[{"packId":"jane.doe@example.com)",
         "Profile payments could not be read (invalid JSON); its text is kept under payments.unreadable."},
        {"storage", R"({"storage":{"coins":jane.doe@example.com}})",
         "Profile storage could not be read (invalid JSON); its text is kept under storage.unreadable."},
    };
    for (const Case& c : cases) {
        Engine::KeyValueStore::SetString(c.key, c.text);
    }
    TestSupport::LogCapture log;
    LoadProfile();
    for (const Case& c : cases) {
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.logged)) << c.key;
    }
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("jane"), std::string::npos) << line.text;
    }
}

TEST_F(ProfileTest, ASecondUnreadableCopyOfTheSameMomentDoesNotReplaceTheFirst) {
    Engine::KeyValueStore::SetString("wheel", "[1]");
    Profile::wheel->LoadLocal();
    Engine::KeyValueStore::SetString("wheel", "[2]");
    Profile::wheel->LoadLocal();
    const std::string key = ProfileQuarantine::KeyFor("wheel");
    EXPECT_EQ(Stored(key), "[1]");
    EXPECT_EQ(Stored(key + ".2"), "[2]");
}

TEST_F(ProfileTest, ResetEmptiesEveryModuleAndDropsTheOldObjects) {
    LoadProfile();
    Profile::levels->CompleteLevel(10);
    int oldSignalCalls = 0;
    Profile::items->OnChanged().Add(Engine::Action([&] { ++oldSignalCalls; }));
    // A change of the old module, pending when Reset drops it, must not reach the store.
    Profile::levels->IncreaseTries();
    Profile::Reset();
    Profile::items->AccrueItem(ProfileItems::Coins, 5, BalanceChangeSource::Named("test"));
    EXPECT_EQ(oldSignalCalls, 0);
    EXPECT_EQ(Profile::levels->data->currentLevel, 1);
    Step();
    EXPECT_NE(Stored("adventure").find("\"currentLevel\":1,"), std::string::npos);
    EXPECT_NE(Stored("adventure").find("\"triesCount\":0,"), std::string::npos);
    for (const std::string& key : moduleKeys) {
        EXPECT_TRUE(Engine::KeyValueStore::HasKey(key)) << key;
    }
}

TEST_F(ProfileTest, PerformActionsRemovesAdsOnceAndIgnoresOtherNames) {
    LoadProfile();
    Step();
    int adsChanged = 0;
    Profile::settings->onAdsChanged.Add(Engine::Action([&] { ++adsChanged; }));
    const std::vector<std::string> actions{"removeAds", "unknown", "removeAds"};
    Profile::PerformActions(&actions);
    Profile::PerformActions(nullptr);
    EXPECT_EQ(adsChanged, 1);
    EXPECT_TRUE(Profile::settings->data->adsDisabled);
    EXPECT_TRUE(AppLovin::IsDisabled());
}

}  // namespace
}  // namespace Game

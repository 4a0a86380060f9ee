// Loading the configuration: shipped against remote copies, the level replacements right after
// their record, A/B swaps, and what a broken shipped file or a bad remote value does.

#include "scripts/core/Cfg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "engine/res/Resources.h"
#include "libs/ab/FlagsData.h"
#include "libs/calendar/CalendarData.h"
#include "libs/json/JsonUtils.h"
#include "libs/json/RemoteConfigSource.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/scheme/AbTestsData.h"
#include "scripts/scheme/ActiveAbTestsData.h"
#include "scripts/scheme/AdsConfigData.h"
#include "scripts/scheme/AdsOfferData.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/AppLovinSettingsData.h"
#include "scripts/scheme/AvatarsConfigData.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/scheme/ChapterData.h"
#include "scripts/scheme/CoinsRewardAppearedData.h"
#include "scripts/scheme/DailyGiftData.h"
#include "scripts/scheme/ExtraDeckData.h"
#include "scripts/scheme/FlagsConfigData.h"
#include "scripts/scheme/HintServiceData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/scheme/LevelRandomData.h"
#include "scripts/scheme/LevelReplacementData.h"
#include "scripts/scheme/MarathonConfigData.h"
#include "scripts/scheme/PiggyBankData.h"
#include "scripts/scheme/ProfileData.h"
#include "scripts/scheme/SchemeContext.h"
#include "scripts/scheme/ShuffleCardConfig.h"
#include "scripts/scheme/StarsGiftData.h"
#include "scripts/scheme/StarterPackData.h"
#include "scripts/scheme/StatsConfigData.h"
#include "scripts/scheme/StatsSchemeData.h"
#include "scripts/scheme/SupportConfigData.h"
#include "scripts/scheme/TripleOfferData.h"
#include "scripts/scheme/WheelData.h"
#include "tests/support/ConfigKeys.h"
#include "tests/support/FreshGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using Game::Cfg;
using TestSupport::LogCapture;
using VardixGames::Json::JsonUtils;
using VardixGames::Json::RemoteConfigSource;

fs::path ShippedAssets() {
    const char* assets = std::getenv("WC_ASSETS");
    return assets ? fs::path(assets) : fs::path("assets");
}

// A copy of the shipped "Configs" folder that a test may break, a remote-config source it
// fills, and a profile language.
class CfgFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::FreshGame::Reset();
        fs::copy(ShippedAssets() / "Configs", folder_.Path() / "Configs", fs::copy_options::recursive);
        Engine::Resources::SetAssetsRoot(folder_.Path());
        RemoteConfigSource::Set([this](std::string_view key) {
            auto found = remote_.find(std::string(key));
            return found == remote_.end() ? std::string() : found->second;
        });
        SetLanguage("en");
    }

    void TearDown() override { TestSupport::FreshGame::Reset(); }

    void SetLanguage(std::string language) {
        language_ = std::move(language);
        Scheme::SchemeContext::SetLanguageSource([this] { return language_; });
    }

    void Ship(const std::string& path, const std::string& text) {
        std::ofstream(folder_.Path() / path, std::ios::trunc) << text;
    }

    std::string InitError(bool isLevelEditor = false) {
        try {
            Cfg::Init(isLevelEditor);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    }

    TestSupport::TestFolder folder_;
    std::map<std::string, std::string> remote_;
    std::string language_;
};

TEST_F(CfgFixture, EveryShippedFileLoadsForEveryLanguage) {
    for (const char* language : {"en", "ru"}) {
        SetLanguage(language);
        LogCapture log;
        ASSERT_NO_THROW(Cfg::Init(false)) << language;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << language;
        ASSERT_TRUE(Cfg::alphabet && Cfg::dictionary) << language;
        EXPECT_FALSE(Cfg::alphabet->GetAlphabetLetters().empty());
        EXPECT_GT(Cfg::dictionary->AllWords().Size(), 1000u);
        EXPECT_TRUE(Cfg::dictionary->HasExtraDeckWords() && Cfg::dictionary->HasCommonWords());
        EXPECT_TRUE(Cfg::levelRandom && Cfg::extraDeck && Cfg::profile && Cfg::starsGift && Cfg::ads &&
                    Cfg::dailyGift && Cfg::bank && Cfg::stats && Cfg::activeAbTests && Cfg::abTests &&
                    Cfg::flags && Cfg::replacements && Cfg::allGoals && Cfg::levelGoals &&
                    Cfg::shuffleCardConfig && Cfg::piggyBank && Cfg::adsOffer && Cfg::coinsRewardAppeared &&
                    Cfg::wheel && Cfg::hintServiceData && Cfg::tripleOffer && Cfg::starterPack &&
                    Cfg::marathon && Cfg::avatars && Cfg::calendar && Cfg::support)
            << language;
        EXPECT_GT(Cfg::profile->livesLimit, 0);
    }
    // The files the built-in A/B groups name, and the resource-only records.
    LogCapture log;
    Cfg::Replace("replacements", "replacements_lock_card");
    Cfg::Replace("profile", "profile_start_balance_new");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    EXPECT_TRUE(JsonUtils::LoadResource<Scheme::AppLovinSettingsData>("Configs/applovin"));
    EXPECT_TRUE(JsonUtils::LoadResource<Scheme::StatsSchemeData>("Configs/statScheme"));
    EXPECT_NO_THROW(VardixGames::AB::FlagsData("Configs/FlagsSettings"));

    // Nothing else is shipped that no test reads.
    std::set<std::string> read = {"applovin", "statScheme", "FlagsSettings", "replacements_lock_card",
                                  "profile_start_balance_new"};
    for (const std::string& key : TestSupport::ConfigKeys::All()) {
        read.insert(key);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_.Path() / "Configs")) {
        if (entry.is_regular_file()) {
            EXPECT_TRUE(read.count(entry.path().stem().string())) << entry.path().filename();
        }
    }
}

TEST_F(CfgFixture, TheLanguageChoosesTheDictionaryFolder) {
    Cfg::Init(false);
    EXPECT_TRUE(Cfg::dictionary->AllWords().Contains("CAT"));
    EXPECT_EQ(Cfg::alphabet->GetLetterScore(u'Ж'), 0);

    // The level editor loads its own language whatever the profile's is.
    Cfg::SetLevelEditorLanguageSource([] { return std::string("ru"); });
    Cfg::Init(true);
    EXPECT_FALSE(Cfg::dictionary->AllWords().Contains("CAT"));
    EXPECT_GT(Cfg::alphabet->GetLetterScore(u'Ж'), 0);
}

TEST_F(CfgFixture, ARemoteCopyServesOnlyWithAHigherVersion) {
    struct Case {
        const char* remote;
        std::int32_t maxUsePerLevel;
        bool versionsLogged;
    };
    // The shipped "extra_deck" has version 1 and maxUsePerLevel 3.
    const std::vector<Case> cases = {
        {R"({"maxUsePerLevel":7,"version":1})", 3, true},
        {R"({"maxUsePerLevel":7,"version":2})", 7, true},
        {"", 3, false},
    };
    for (const Case& c : cases) {
        remote_["extra_deck"] = c.remote;
        LogCapture log;
        Cfg::Init(false);
        EXPECT_EQ(Cfg::extraDeck->maxUsePerLevel, c.maxUsePerLevel) << c.remote;
        EXPECT_EQ(log.Contains(Engine::LogLevel::Log, "## Config extra_deck: firebase"), c.versionsLogged)
            << c.remote;
    }
}

TEST_F(CfgFixture, AnUnreadableRemoteValueKeepsTheShippedRecordAndTheLoadGoesOn) {
    remote_["extra_deck"] = R"({"maxUsePerLevel":"many","version":9})";
    remote_["wheel"] = "{not json";
    LogCapture log;
    ASSERT_NO_THROW(Cfg::Init(false));
    EXPECT_EQ(Cfg::extraDeck->maxUsePerLevel, 3);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "## Config extra_deck"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "## Config wheel"));
    EXPECT_TRUE(Cfg::wheel && Cfg::support);
}

// Gift records whose missing members read as 0 would give gifts without end, or crash.
TEST_F(CfgFixture, AGiftRecordThatCannotServeIsRefusedNamingKeyAndMember) {
    struct Case {
        const char* key;
        const char* text;
        const char* member;
    };
    const std::vector<Case> cases = {
        {"daily_gift", R"({"rewardedGiftRenewalSeconds":60,"gifts":[],"version":9})",
         "freeGiftRenewalSeconds"},
        {"daily_gift", R"({"freeGiftRenewalSeconds":60,"rewardedGiftRenewalSeconds":-5,"version":9})",
         "rewardedGiftRenewalSeconds"},
        {"stars_gift", R"({"LevelStart":1,"version":9})", "GiftStages empty"},
        {"stars_gift", R"({"GiftStages":[{"Stage":1,"StarsCapacity":5},{"Stage":2}],"version":9})",
         "GiftStages[1].StarsCapacity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        remote_.clear();
        remote_[c.key] = c.text;
        LogCapture log;
        ASSERT_NO_THROW(Cfg::Init(false));
        EXPECT_EQ(Cfg::dailyGift->freeGiftRenewalSeconds, 86400);
        EXPECT_EQ(Cfg::dailyGift->rewardedGiftRenewalSeconds, 86400);
        EXPECT_EQ(Cfg::starsGift->GiftStages->size(), 5u);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, std::string("## Config ") + c.key));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.member));

        // Shipped so, the build itself is broken; as an A/B group's record it is not taken.
        remote_.clear();
        Cfg::Init(false);
        Ship(std::string("Configs/") + c.key + "_broken.json", c.text);
        Cfg::Replace(c.key, std::string(c.key) + "_broken");
        EXPECT_EQ(Cfg::dailyGift->freeGiftRenewalSeconds, 86400);
        EXPECT_EQ(Cfg::starsGift->GiftStages->size(), 5u);
        std::string original;
        {
            std::ifstream file(folder_.Path() / "Configs" / (std::string(c.key) + ".json"));
            original.assign(std::istreambuf_iterator<char>(file), {});
        }
        Ship(std::string("Configs/") + c.key + ".json", c.text);
        const std::string error = InitError();
        EXPECT_NE(error.find(std::string("Configs/") + c.key + ": "), std::string::npos) << error;
        EXPECT_NE(error.find(c.member), std::string::npos) << error;
        Ship(std::string("Configs/") + c.key + ".json", original);
    }
}

TEST_F(CfgFixture, AMissingReplacementsRecordStopsNoLaterKey) {
    fs::remove(folder_.Path() / "Configs/replacements.json");
    LogCapture log;
    std::string error = InitError();
    EXPECT_NE(error.find("Configs/replacements: the file is missing"), std::string::npos) << error;
    EXPECT_FALSE(Cfg::replacements);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No replacements record"));
    EXPECT_TRUE(Cfg::allGoals && Cfg::levelGoals && Cfg::shuffleCardConfig && Cfg::calendar && Cfg::support);
}

TEST_F(CfgFixture, ABrokenShippedFileNamesTheFileAndTheMember) {
    struct Case {
        const char* path;
        const char* text;  // nullptr: the file is removed
        std::vector<const char*> named;
    };
    const std::vector<Case> cases = {
        {"Configs/profile.json", R"({"livesLimit":true})", {"Configs/profile", "ProfileData.livesLimit"}},
        {"Configs/wheel.json", "{\"version\": ", {"Configs/wheel"}},
        {"Configs/support.json", nullptr, {"Configs/support: the file is missing"}},
        {"Configs/Dictionary/En/dictionary.txt",
         nullptr,
         {"Configs/Dictionary/En/dictionary: the file is missing"}},
        {"Configs/Dictionary/En/alphabet.json",
         R"({"vowels":"AA","letters":[{"letter":"A","score":1}]})",
         {"Configs/Dictionary/En/alphabet", "Vowel A is listed twice"}},
        {"Configs/Dictionary/En/alphabet.json",
         R"({"letters":[{"letter":"A","score":"high"}]})",
         {"Configs/Dictionary/En/alphabet", "LetterData.score"}},
    };
    for (const Case& c : cases) {
        std::string original;
        {
            std::ifstream file(folder_.Path() / c.path);
            original.assign(std::istreambuf_iterator<char>(file), {});
        }
        if (c.text) {
            Ship(c.path, c.text);
        } else {
            fs::remove(folder_.Path() / c.path);
        }
        LogCapture log;
        std::string error = InitError();
        for (const char* name : c.named) {
            EXPECT_NE(error.find(name), std::string::npos) << c.path << ": " << error;
        }
        EXPECT_TRUE(Cfg::support || std::string(c.path) == "Configs/support.json") << c.path;
        Ship(c.path, original);
    }
}

TEST_F(CfgFixture, AMissingDeckOrCommonListLeavesItUnsetAndTheMainListServes) {
    for (const char* list : {"deckDictionary", "commonDictionary"}) {
        const fs::path file = folder_.Path() / "Configs/Dictionary/En" / (std::string(list) + ".txt");
        const fs::path kept = folder_.Path() / "kept.txt";
        fs::rename(file, kept);
        LogCapture log;
        ASSERT_NO_THROW(Cfg::Init(false)) << list;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << list;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, std::string("Configs/Dictionary/En/") + list))
            << list;
        ASSERT_TRUE(Cfg::dictionary) << list;
        const Game::DictionaryData& words = *Cfg::dictionary;
        const bool deck = std::string(list) == "deckDictionary";
        EXPECT_EQ(words.HasExtraDeckWords(), !deck) << list;
        EXPECT_EQ(words.HasCommonWords(), deck) << list;
        const Game::WordList& fallback = deck ? words.ExtraDeckWords() : words.CommonWords();
        EXPECT_EQ(&fallback, &words.AllWords()) << list;
        fs::rename(kept, file);
    }
}

TEST_F(CfgFixture, ALanguageCodeThatWouldLeaveItsFolderIsRefused) {
    for (const char* language : {"../..", "en/../../Levels", "", "e n"}) {
        SetLanguage(language);
        LogCapture log;
        std::string error = InitError();
        EXPECT_NE(error.find("refused"), std::string::npos) << language << ": " << error;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "refused")) << language;
        EXPECT_FALSE(Cfg::alphabet || Cfg::dictionary) << language;
        EXPECT_TRUE(Cfg::support) << language;
    }
}

TEST_F(CfgFixture, ReplacementLevelsGoIntoTheChaptersRightAfterTheirRecord) {
    Ship("Configs/replacements.json",
         R"({"levelsRu":{},"levelsEn":{"2":{"level":2,"words":["NEW"]}},"version":1})");
    Ship("Configs/replacements_other.json",
         R"({"levelsRu":{},"levelsEn":{"1":{"level":1,"words":["OTHER"]}},"version":1})");
    std::vector<Scheme::ChapterData> chapters(1);
    chapters[0].levels.emplace(3);
    for (int i = 0; i < 3; ++i) {
        (*chapters[0].levels)[static_cast<std::size_t>(i)].level = i + 1;
    }
    // The chapters are asked for between "replacements" and "all_goal_table".
    bool goalsLoadedWhenAsked = true;
    Cfg::SetChapterSource([&] {
        goalsLoadedWhenAsked = Cfg::allGoals.has_value();
        return &chapters;
    });
    Cfg::Init(false);
    EXPECT_FALSE(goalsLoadedWhenAsked);
    ASSERT_TRUE((*chapters[0].levels)[1].words);
    EXPECT_EQ(*(*chapters[0].levels)[1].words, std::vector<std::string>{"NEW"});
    EXPECT_FALSE((*chapters[0].levels)[0].words);

    // Swapping the record does not touch the chapters.
    Cfg::Replace("replacements", "replacements_other");
    EXPECT_TRUE(Cfg::replacements->levelsEn->contains("1"));
    EXPECT_FALSE((*chapters[0].levels)[0].words);
}

TEST_F(CfgFixture, ReplaceSwapsOnlyReplaceableRecordsUntilTheNextInit) {
    Ship("Configs/extra_deck_group.json", R"({"maxUsePerLevel":11,"version":1})");
    Ship("Configs/ab_tests_group.json", R"({"version":5})");
    Cfg::Init(false);
    const Scheme::AbTestsData abTests = *Cfg::abTests;
    const Scheme::ExtraDeckData shipped = *Cfg::extraDeck;

    Cfg::Replace("extra_deck", "extra_deck_group");
    EXPECT_EQ(Cfg::extraDeck->maxUsePerLevel, 11);

    struct Case {
        const char* src;
        const char* dst;
    };
    const std::vector<Case> unchanged = {
        {"ab_tests", "ab_tests_group"},
        {"active_ab_tests", "ab_tests_group"},
        {"shuffle_card_config", "extra_deck_group"},
        {"no_such_key", "extra_deck_group"},
        {"extra_deck", "no_such_group"},
        {"extra_deck", ""},
        {"", "extra_deck_group"},
    };
    for (const Case& c : unchanged) {
        Cfg::Replace(c.src, c.dst);
        EXPECT_EQ(Cfg::extraDeck->maxUsePerLevel, 11) << c.src << " / " << c.dst;
        EXPECT_EQ(*Cfg::abTests, abTests) << c.src << " / " << c.dst;
    }

    Cfg::Init(false);
    EXPECT_EQ(*Cfg::extraDeck, shipped);
}

TEST_F(CfgFixture, AGroupNameThatWouldLeaveConfigsIsRefused) {
    fs::create_directories(folder_.Path() / "Outside");
    Ship("Outside/deck.json", R"({"maxUsePerLevel":11,"version":1})");
    Ship("Configs/Dictionary/deck.json", R"({"maxUsePerLevel":12,"version":1})");
    Cfg::Init(false);
    for (const char* dst : {"../Outside/deck", "Dictionary/deck", "/etc/passwd", "extra_deck.json"}) {
        LogCapture log;
        Cfg::Replace("extra_deck", dst);
        EXPECT_EQ(Cfg::extraDeck->maxUsePerLevel, 3) << dst;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "refused")) << dst;
    }
}

}  // namespace

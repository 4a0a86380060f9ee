// The shipped configuration files: every member the game reads is there with a usable value, and
// the files agree with one another (item ids, pack ids, letters, goal tables and letter scores).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

#include "engine/base/Utf8.h"
#include "tests/assets/AssetFiles.h"
#include "tests/assets/ConfigSchemas.h"
#include "tests/assets/ShippedAlphabet.h"
#include "tests/support/ConfigKeys.h"

namespace {

using Json = nlohmann::ordered_json;

const std::set<std::string> kItemIds = {"coins",  "lives",      "wild",     "hammer",
                                        "finder", "randomizer", "gold_spin"};
const std::set<std::string> kBoosterIds = {"wild", "hammer", "finder", "randomizer"};
const std::vector<std::string> kLanguages = {"ru", "en"};

Json Config(const std::string& key) {
    return AssetFiles::LoadJson("Configs/" + key);
}

// One member of a configuration, by value: a loop over a member of a temporary would dangle.
Json Member(const std::string& key, const std::string& member) {
    return Config(key)[member];
}

// Seconds of a calendar span text such as "7d" or "1d 2h": digits followed by d, h, m or s.
long long SpanSeconds(const std::string& text) {
    static const std::regex part("([0-9]+)\\s*([dhms])");
    long long seconds = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), part), end; it != end; ++it) {
        const long long n = std::stoll((*it)[1]);
        switch ((*it)[2].str()[0]) {
            case 'd':
                seconds += n * 86400;
                break;
            case 'h':
                seconds += n * 3600;
                break;
            case 'm':
                seconds += n * 60;
                break;
            default:
                seconds += n;
                break;
        }
    }
    return text.find('-') == std::string::npos ? seconds : -seconds;
}

std::vector<std::string> Split(const std::string& text, const std::string& separators) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (separators.find(c) != std::string::npos) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

class ConfigFiles : public testing::Test {
protected:
    static void SetUpTestSuite() {
        alphabets_ = new std::map<std::string, ShippedAlphabet>{{"ru", ShippedAlphabet::Load("Ru")},
                                                                {"en", ShippedAlphabet::Load("En")}};
    }
    static void TearDownTestSuite() {
        delete alphabets_;
        alphabets_ = nullptr;
    }

    static const ShippedAlphabet& Alphabet(const std::string& language) { return alphabets_->at(language); }

    // Every letter of `letters` must be a letter of the language, and a vowel or a consonant as asked.
    static void ExpectLetters(const std::string& language, const std::string& letters,
                              const std::string& where, std::optional<bool> vowels = std::nullopt) {
        for (char32_t c : Engine::Utf8::Decode(letters)) {
            const std::string shown = Engine::Utf8::Encode(c);
            EXPECT_TRUE(Alphabet(language).IsLetter(c))
                << where << ": " << shown << " is not a letter of " << language;
            if (vowels) {
                EXPECT_EQ(Alphabet(language).IsVowel(c), *vowels)
                    << where << ": " << shown << (*vowels ? " is not a vowel" : " is a vowel");
            }
        }
    }

private:
    static std::map<std::string, ShippedAlphabet>* alphabets_;
};

std::map<std::string, ShippedAlphabet>* ConfigFiles::alphabets_ = nullptr;

TEST_F(ConfigFiles, EveryFileHoldsTheMembersItsRecordReads) {
    for (const ConfigSchema& config : ConfigSchemas::All()) {
        SCOPED_TRACE(config.resource);
        for (const std::string& problem :
             config.schema->Check(AssetFiles::LoadJson(config.resource), config.resource)) {
            ADD_FAILURE() << problem;
        }
    }
}

TEST_F(ConfigFiles, EveryKeyHasAFileAndNoFileIsUnknown) {
    std::set<std::string> known;
    for (const ConfigSchema& config : ConfigSchemas::All())
        known.insert(config.resource);
    for (const std::string& key : TestSupport::ConfigKeys::All()) {
        EXPECT_TRUE(known.count("Configs/" + key)) << key << " has no member table";
        EXPECT_TRUE(std::filesystem::exists(AssetFiles::JsonPath("Configs/" + key)))
            << key << " is not shipped";
    }
    EXPECT_EQ(TestSupport::ConfigKeys::All().size(), 26u);
    // A misspelt file name would leave its key without a record, so every file must be one we know.
    for (const auto& file : AssetFiles::FilesBelow(AssetFiles::Root() / "Configs", {".json"})) {
        const std::string resource =
            std::filesystem::relative(file, AssetFiles::Root()).replace_extension().generic_string();
        if (resource.rfind("Configs/Dictionary/", 0) == 0)
            continue;
        EXPECT_TRUE(known.count(resource)) << file << " is not a configuration the game loads";
    }
}

TEST_F(ConfigFiles, ItemsGrantedAnywhereAreItemsTheProfileKeeps) {
    for (const auto& gift : Member("daily_gift", "gifts"))
        EXPECT_TRUE(kItemIds.count(gift["itemId"])) << gift;
    const Json wheel = Config("wheel");
    for (const char* list : {"slots", "extra"}) {
        for (const auto& slot : wheel[list]) {
            EXPECT_TRUE(kItemIds.count(slot["give"]) || slot["give"] == "gold_wheel") << slot;
        }
    }
    for (const auto& pack : Member("bank", "packs")) {
        for (const auto& [item, count] : pack["items"].items())
            EXPECT_TRUE(kItemIds.count(item)) << pack["id"] << ": " << item;
        for (const auto& action : pack["actions"])
            EXPECT_EQ(action, "removeAds") << pack["id"];
    }
    for (const auto& prize : Member("marathon", "prizes")) {
        for (const auto& item : prize["items"])
            EXPECT_TRUE(kItemIds.count(item["id"])) << item;
    }
}

TEST_F(ConfigFiles, BankSellsEveryPackTheGameNamesWithAProductId) {
    const Json packs = Config("bank")["packs"];
    std::map<std::string, Json> byId;
    std::set<std::string> productIds;
    for (const auto& pack : packs) {
        EXPECT_TRUE(byId.emplace(pack["id"], pack).second) << pack["id"] << " is listed twice";
        const std::string product = pack["store"].value("android", "");
        EXPECT_FALSE(product.empty()) << pack["id"] << " has no platform product id";
        EXPECT_TRUE(productIds.insert(product).second) << product << " sells two packs";
    }
    std::vector<std::string> named = {"removeAds",     "removeAdsBonus",   "piggyBank",
                                      "starterBundle", "proBundle",        "superBundle",
                                      "megaBundle",    "impossibleBundle", "mirolan_golden_wheel"};
    for (int i = 1; i <= 5; ++i)
        named.push_back("gold" + std::to_string(i));
    for (const char* prefix : {"triple_offer_", "expensive_triple_offer_"}) {
        for (const char* suffix : {"1", "2", "3", "all"})
            named.push_back(prefix + std::string(suffix));
    }
    for (const std::string& id : named)
        EXPECT_TRUE(byId.count(id)) << id << " is not in the bank";

    // The bank screen's sections: gold packs show only with one item, bundles only with several.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(byId["gold" + std::to_string(i)]["items"].size(), 1u);
    for (const char* bundle :
         {"starterBundle", "proBundle", "superBundle", "megaBundle", "impossibleBundle"}) {
        EXPECT_GT(byId[bundle]["items"].size(), 1u) << bundle;
    }
    for (const char* noAds : {"removeAds", "removeAdsBonus"}) {
        EXPECT_FALSE(byId[noAds]["consumable"].get<bool>()) << noAds;
        EXPECT_EQ(byId[noAds]["actions"], Json::array({"removeAds"})) << noAds;
    }
    EXPECT_EQ(byId["mirolan_golden_wheel"]["items"], Json({{"gold_spin", 1}}));
    for (const auto& pack : packs) {
        const Json& requirements = pack["requirements"];
        EXPECT_LE(requirements["minLevel"], requirements["maxLevel"]) << pack["id"];
        for (const auto& id : requirements.value("notBought", Json::array()))
            EXPECT_TRUE(byId.count(id)) << id;
    }
}

TEST_F(ConfigFiles, GoalTablesMatchTheLetterScores) {
    // A star is not free: clearing the field with two-letter words (multiplier 1) earns the cards'
    // letter points, and the first star asks for more. All three are reachable: words of five
    // letters (multiplier 4) over the field earn four times those points, which covers the last.
    const Json table = Config("all_goal_table");
    const Json amounts = Config("extra_deck")["extraDeckAmountData"];
    int fewestDeckCards = amounts["easyCardsAmount"];
    for (const auto& [difficulty, amount] : amounts.items())
        fewestDeckCards = std::min(fewestDeckCards, amount.get<int>());
    for (const std::string& language : kLanguages) {
        const double mean = Alphabet(language).MeanCardScore();
        ASSERT_GT(mean, 0) << language;
        for (const char* list : {"easyGoals", "mediumGoals", "hardGoals", "veryHardGoals"}) {
            std::set<int> counts;
            for (const auto& goal : table[list]) {
                const int cards = goal["cardsCount"];
                SCOPED_TRACE(language + " " + list + " cards " + std::to_string(cards));
                EXPECT_TRUE(counts.insert(cards).second) << "only the first goal of a card count is used";
                const std::vector<int> range = goal["scoreRange"];
                ASSERT_EQ(range.size(), 3u);
                EXPECT_TRUE(std::is_sorted(range.begin(), range.end()) && range[0] < range[1] &&
                            range[1] < range[2]);
                EXPECT_GT(range.front(), cards * mean);
                EXPECT_LE(range.back(), cards * mean * 4);
                std::set<int> types;
                for (const auto& extra : goal["extraGoals"]) {
                    types.insert(extra["type"].get<int>());
                    if (extra["type"] == 1) {
                        EXPECT_LE(extra["required"].get<int>(), cards * mean * 5) << extra;
                    }
                    if (extra["type"] == 2) {
                        EXPECT_GE(extra["typeValue"].get<int>(), 3);
                        EXPECT_LE(extra["typeValue"].get<int>(), 9);
                        EXPECT_LE(extra["required"].get<int>() * extra["typeValue"].get<int>(),
                                  cards + fewestDeckCards);
                    }
                }
                EXPECT_EQ(types, (std::set<int>{1, 2, 3})) << "every extra goal type is on offer";
            }
            // Levels of any size from 10 to 60 cards find their goal.
            for (int cards = 10; cards <= 60; ++cards)
                EXPECT_TRUE(counts.count(cards)) << list << " lacks " << cards;
        }
    }
}

TEST_F(ConfigFiles, GoalPresetsCycleFromOneAndNameExistingGoals) {
    const Json goals = Config("level_goals");
    for (const char* map : {"difficultiesRu", "difficultiesEn"}) {
        const Json& presets = goals[map];
        ASSERT_FALSE(presets.empty()) << map;
        // The cyclic preset key of level L is L mod N with 0 as N: the keys must be "1" to "N".
        for (std::size_t n = 1; n <= presets.size(); ++n) {
            ASSERT_TRUE(presets.contains(std::to_string(n))) << map << " lacks preset " << n;
            const Json& preset = presets[std::to_string(n)];
            EXPECT_LE(preset["difficulty"].get<int>(), 3) << map << " " << n;
            EXPECT_LE(preset["extraGoal"].get<int>(), 3) << map << " " << n;
        }
    }
}

TEST_F(ConfigFiles, LetterGroupsHoldTheLettersOfTheirLanguage) {
    const Json random = Config("level_random");
    for (const std::string& language : kLanguages) {
        const Json& settings = random[language == "ru" ? "probabilitiesRu" : "probabilitiesEn"];
        EXPECT_LE(settings["vowelRateMin"].get<double>(), settings["vowelRateMax"].get<double>());
        for (const auto& group : settings["vowelLetters"])
            ExpectLetters(language, group["letters"], "level_random vowels", true);
        for (const auto& group : settings["consonantLetters"]) {
            ExpectLetters(language, group["letters"], "level_random consonants", false);
        }
    }

    const Json deck = Config("extra_deck");
    std::set<std::string> algorithms;
    for (const auto& algorithm : deck["algorithms"]) {
        algorithms.insert(algorithm["id"]);
        for (const auto& group : algorithm["lettersRu"])
            ExpectLetters("ru", group["letters"], algorithm["id"]);
        for (const auto& group : algorithm["lettersEn"])
            ExpectLetters("en", group["letters"], algorithm["id"]);
    }
    EXPECT_TRUE(algorithms.count("assistance_easy")) << "the algorithm of levels no item covers";
    for (const auto& item : deck["algorithmSequence"]["items"]) {
        EXPECT_TRUE(algorithms.count(item["algorithmName"])) << item;
        EXPECT_TRUE(item["levelEnd"] == -1 || item["levelEnd"] >= item["levelStart"]) << item;
        for (const auto& language : item["languages"])
            EXPECT_TRUE(language == "ru" || language == "en") << item;
    }
    EXPECT_LE(deck["extraDeckAlgorithmWeightType"].get<int>(), 1);

    const Json groups = Config("shuffle_card_config")["groups"];
    ASSERT_EQ(groups.size(), 3u) << "a vowel group and two consonant groups";
    for (std::size_t i = 0; i < groups.size(); ++i) {
        for (const std::string& language : kLanguages) {
            ASSERT_TRUE(groups[i]["Chars"].contains(language)) << "group " << i << " has no " << language;
            ExpectLetters(language, groups[i]["Chars"][language], "shuffle group " + std::to_string(i),
                          i == 0);
        }
        EXPECT_TRUE(groups[i]["Weights"].contains("1")) << "group " << i << " has no weight from level 1";
    }
}

TEST_F(ConfigFiles, LiveFeaturesCanRunAndPay) {
    const Json gifts = Config("daily_gift")["gifts"];
    ASSERT_GE(gifts.size(), 2u);
    EXPECT_TRUE(gifts[0]["freeCollect"].get<bool>()) << "the free gift comes first";
    for (std::size_t i = 1; i < gifts.size(); ++i)
        EXPECT_FALSE(gifts[i]["freeCollect"].get<bool>()) << i;

    const Json wheel = Config("wheel");
    for (const char* list : {"slots", "extra"}) {
        bool drawable = false;
        for (const auto& slot : wheel[list])
            drawable = drawable || slot["weight"][0].get<int>() > 0;
        EXPECT_TRUE(drawable) << list << " has no sector with a weight at level 0";
    }
    int goldSectors = 0;
    for (const auto& slot : wheel["slots"])
        goldSectors += slot["give"] == "gold_wheel";
    EXPECT_LE(goldSectors, 1);
    for (const auto& slot : wheel["extra"])
        EXPECT_NE(slot["give"], "gold_wheel");
    EXPECT_TRUE(wheel["urls"].contains("en") && wheel["urls"].contains("gold_en")) << "the fallback pages";

    const Json stages = Config("stars_gift")["GiftStages"];
    for (std::size_t i = 0; i < stages.size(); ++i)
        EXPECT_EQ(stages[i]["Stage"], i + 1) << "stages are found by number";

    const Json piggy = Config("piggy_bank");
    EXPECT_LE(piggy["startCoins"], piggy["buyFromCoins"]);
    EXPECT_LE(piggy["buyFromCoins"], piggy["maxCoins"]);

    const Json marathon = Config("marathon");
    EXPECT_GT(marathon["bucketSize"].get<int>(), 1);
    EXPECT_LE(marathon["minK"].get<double>(), marathon["maxK"].get<double>());

    const Json offer = Config("ads_offer");
    EXPECT_LE(offer["AdsOfferStartLevel"], offer["AdsOfferPopupLevel"]);
    EXPECT_LT(offer["AdsOfferPopupLevel"], offer["AdsOfferEndLevel"]);

    const std::set<std::string> days = {"sunday",   "monday", "tuesday", "wednesday",
                                        "thursday", "friday", "saturday"};
    EXPECT_TRUE(days.count(Config("triple_offer")["dayOfWeek"])) << "any other text silently means Monday";

    const std::vector<int> starterLevels = Config("starter_pack")["levelsForStarterPack"];
    EXPECT_TRUE(std::is_sorted(starterLevels.begin(), starterLevels.end()));

    const Json ads = Config("ads")["interstitial"];
    EXPECT_LE(ads["firstLevel"], ads["secondLevel"]);
}

TEST_F(ConfigFiles, CalendarRunsAWeeklyMarathon) {
    const Json calendar = Config("calendar");
    int marathons = 0;
    for (const auto& event : calendar["events"]) {
        marathons += event["type"] == "marathon";
        for (const auto& range : event["ranges"]) {
            SCOPED_TRACE(event["id"].get<std::string>());
            EXPECT_GT(SpanSeconds(range["duration"]), 0) << range;
            const std::string repeat = range.value("repeat", "");
            if (!repeat.empty()) {
                const std::size_t parts = Split(repeat, ": /").size();
                EXPECT_TRUE(parts == 2 || parts == 3 || parts == 6) << repeat;
            } else {
                EXPECT_TRUE(range.contains("start"))
                    << "a range without repeat or start restarts at every check";
            }
        }
    }
    EXPECT_EQ(marathons, 1);
    for (const auto& id : calendar["forceStop"])
        EXPECT_FALSE(id.get<std::string>().empty());
}

TEST_F(ConfigFiles, ExperimentsSwapInRecordsThatShip) {
    const std::set<std::string> fixed = {"active_ab_tests", "ab_tests", "shuffle_card_config"};
    std::set<std::string> tests = {"start_balance_new"};
    for (const auto& test : Member("ab_tests", "tests")) {
        tests.insert(test["id"]);
        const std::string key = test["cfg"];
        const auto& keys = TestSupport::ConfigKeys::All();
        EXPECT_TRUE(std::find(keys.begin(), keys.end(), key) != keys.end() && !fixed.count(key)) << key;
        for (const auto& group : test["groups"]) {
            EXPECT_TRUE(
                std::filesystem::exists(AssetFiles::JsonPath("Configs/" + group["cfg"].get<std::string>())))
                << group["cfg"];
        }
    }
    for (const auto& entry : Member("active_ab_tests", "list"))
        EXPECT_TRUE(tests.count(entry["name"])) << entry;
}

TEST_F(ConfigFiles, FlagsAndStatisticsSettings) {
    const std::set<std::string> flags = {"wildCardsDisabled",
                                         "lockCardsDisabled",
                                         "reuseCardsDisabled",
                                         "shufflerCardsDisabled",
                                         "multiplierCardsDisabled",
                                         "hardLevelsUI",
                                         "paidHint"};
    for (const auto& name : Member("flags", "list"))
        EXPECT_TRUE(flags.count(name)) << name;
    std::set<std::string> settings;
    for (const auto& flag : Member("FlagsSettings", "flags"))
        EXPECT_TRUE(settings.insert(flag["name"]).second) << flag;
    EXPECT_EQ(settings, flags);

    // The server addresses are deployment settings: none ships, and without one nothing is sent.
    const Json stats = Config("stats");
    for (const char* url : {"url", "debugUrl"}) {
        const std::string address = stats[url];
        EXPECT_TRUE(address.empty() || address.rfind("https://", 0) == 0) << url << " " << address;
    }
    if (stats["url"].get<std::string>().empty()) {
        EXPECT_FALSE(stats["enabled"].get<bool>());
    }

    std::set<std::string> common;
    const Json defaultFields = Member("statScheme", "defaultFields");
    for (const auto& [name, field] : defaultFields.items())
        common.insert(name);
    EXPECT_EQ(common, (std::set<std::string>{"event_name", "app_name", "uuid", "device_id", "app_version",
                                             "platform", "device", "language", "country", "install_timestamp",
                                             "client_timestamp", "current_level", "install_app_version",
                                             "adid", "session_id", "is_debug"}));
}

TEST_F(ConfigFiles, AdNetworkSettingsShipNoKey) {
    const Json settings = Config("applovin");
    EXPECT_EQ(settings["sdkKey"], "") << "the SDK key is a deployment setting";
    std::map<std::string, int> types;
    for (const auto& placement : settings["placements"]) {
        types[placement["name"]] = placement["type"];
        EXPECT_LE(placement["position"].get<int>(), 8) << placement;
        EXPECT_TRUE(placement["adUnitIds"].contains("android")) << "a placement without one is ignored";
    }
    EXPECT_EQ(types, (std::map<std::string, int>{{"bottomBanner", 0}, {"interstitial", 1}, {"rewarded", 2}}));

    const std::string address = Config("support")["emailAddress"];
    EXPECT_NE(address.find('@'), std::string::npos) << address;
}

}  // namespace

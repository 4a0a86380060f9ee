// Seeded random mutations of valid record texts, the shipped files among them: each mutant is
// either rejected with a JsonError, or read, and then what is written reads back and writes the same
// bytes again. Anything else (another exception, written text the reader refuses, a crash under the
// sanitizers) is a fault of the reader or the writer.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "libs/calendar/CalendarData.h"
#include "libs/iap/ValidateReceiptResponse.h"
#include "libs/json/JsonError.h"
#include "libs/json/JsonUtils.h"
#include "libs/yookassa/YookassaGetTransactionsResponse.h"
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
#include "scripts/scheme/MarathonProfileData.h"
#include "scripts/scheme/PiggyBankData.h"
#include "scripts/scheme/ProfileData.h"
#include "scripts/scheme/ShuffleCardConfig.h"
#include "scripts/scheme/StarsGiftData.h"
#include "scripts/scheme/StarterPackData.h"
#include "scripts/scheme/StatsConfigData.h"
#include "scripts/scheme/StatsSchemeData.h"
#include "scripts/scheme/SupportConfigData.h"
#include "scripts/scheme/TripleOfferData.h"
#include "scripts/scheme/WheelData.h"

namespace {

using VardixGames::Json::JsonError;
using VardixGames::Json::JsonUtils;

std::string Mutate(std::string text, std::mt19937& random) {
    static const std::string kPieces[] = {"{",     "}",       "[",  "]",    "\"",     ",",          ":",
                                          "-",     "0",       "9",  ".",    "e",      "null",       "true",
                                          "1e999", "\\u0000", "\\", "\xD0", "\"x\":", "2147483648", " "};
    // Text for the start of a string: characters outside the basic plane, raw and escaped, a lone
    // surrogate, broken bytes.
    static const std::string kTextPieces[] = {
        "😀", "\\ud83d\\ude00", "\\ud83d", "\\ufffd", "\xF0\x9F\x98", "Ё", "\\\""};
    int edits = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < edits && !text.empty(); ++i) {
        std::size_t at = random() % text.size();
        switch (random() % 6) {
            case 5: {
                std::vector<std::size_t> quotes;
                for (std::size_t q = text.find('"'); q != std::string::npos; q = text.find('"', q + 1)) {
                    quotes.push_back(q);
                }
                if (!quotes.empty()) {
                    text.insert(quotes[random() % quotes.size()] + 1,
                                kTextPieces[random() % std::size(kTextPieces)]);
                }
                break;
            }
            case 0:
                text.erase(at, 1 + random() % 8);
                break;
            case 1:
                text.insert(at, kPieces[random() % std::size(kPieces)]);
                break;
            case 2:
                text[at] = static_cast<char>(random() % 256);
                break;
            case 3:
                text.insert(at, text.substr(random() % text.size(), random() % 32));
                break;
            default:
                text.resize(at);
        }
    }
    return text;
}

// What is written of a record reads back, in the compact and in the indented form, and writes
// the same bytes again.
template <typename T>
void ExpectStableWrite(const T& record, const std::string& source) {
    std::string written = JsonUtils::GetJsonString(record);
    std::optional<T> back;
    EXPECT_NO_THROW(back = JsonUtils::FromJsonString<T>(written)) << source;
    ASSERT_TRUE(back.has_value()) << source;
    EXPECT_EQ(JsonUtils::GetJsonString(*back), written) << source;
    std::string pretty;
    EXPECT_NO_THROW(pretty = JsonUtils::GetJsonStringPretty(record)) << source;
    EXPECT_NO_THROW(back = JsonUtils::FromJsonString<T>(pretty)) << source;
}

template <typename T>
void Survive(const std::string& valid, std::uint32_t seed, int iterations) {
    std::mt19937 random(seed);
    int read = 0;
    for (int i = 0; i < iterations; ++i) {
        std::string mutant = Mutate(valid, random);
        std::optional<T> record;
        try {
            record = JsonUtils::FromJsonString<T>(mutant);
            ++read;
        } catch (const JsonError& error) {
            EXPECT_NE(std::string(error.what()).find("JSON error"), std::string::npos);
            continue;
        }
        if (record) {
            ExpectStableWrite(*record, mutant);
        }
    }
    // The mutations are mild enough that some mutants stay valid records.
    EXPECT_GT(read, 0);
}

// Every shipped JSON file with the record it holds; each is mutated about two megabytes' worth.
template <typename T>
std::function<void(std::uint32_t)> Shipped(const char* path) {
    return [path](std::uint32_t seed) {
        SCOPED_TRACE(path);
        std::optional<std::string> text = Engine::Resources::TryLoadText(path);
        ASSERT_TRUE(text.has_value());
        int iterations = std::clamp(static_cast<int>(2000000 / text->size()), 20, 1500);
        Survive<T>(*text, seed, iterations);
    };
}

TEST(SchemeMutation, ChapterReaderSurvivesMutatedText) {
    Survive<Scheme::ChapterData>(
        R"({"chapterId":2,"wordScenarioAssistance":true,"unknown":[1,{"a":null}],"levels":[{"level":5,)"
        R"("extraDeckPreset":"АБ","words":["КОТ","ТОК"],"cards":[{"x":1,"y":2,"z":0,"letter":"К","special":null},)"
        R"({"x":3,"y":2,"z":1,"letter":"*","special":"l-2"}]},{"level":6,"cards":[]}]})",
        20240101, 4000);
}

TEST(SchemeMutation, ConfigurationReadersSurviveMutatedText) {
    Survive<Scheme::ExtraDeckData>(
        R"({"maxUsePerLevel":2,"extraDeckAlgorithmWeightType":1,"extraDeckAmountData":{"easyCardsAmount":5},)"
        R"("addCardPrices":[50,100],"algorithmSequence":{"items":[{"algorithmName":"a","levelStart":1,"levelEnd":-1,)"
        R"("languages":["ru"]}]},"algorithms":[{"NeedCompletingWordAssistance":true,"id":"a",)"
        R"("assistancePlusChancesRu":[{"startLevel":1,"chance":0.25}],"lettersRu":[{"weighting":3,"letters":"аео"}]}],)"
        R"("version":3})",
        7, 3000);
    Survive<Scheme::LevelGoalsData>(
        R"({"goalsRu":{"57":{"cardsCount":20,"scoreRange":[1,2,3],"extraGoals":[{"type":3,"typeValue":0,"required":60}]}},)"
        R"("difficultyRuCustom":{"9":2},"difficultiesRu":{"1":{"difficulty":1,"extraGoal":2}},"version":1})",
        99, 3000);
    Survive<Game::MarathonProfileData>(
        R"({"start":"2024-03-04T00:00:00Z","actualStart":"2024-03-05T10:00:00.1234567+03:00","lastCrown":1,"rng":5})",
        5, 2000);
}

TEST(SchemeMutation, ServerAnswerReadersSurviveMutatedText) {
    Survive<VardixGames::IAP::ValidateReceiptResponse>(
        R"({"error":null,"data":{"transactionId":"t-1","status":1,"productId":"gold1","cost":1.99,"currency":"RUB"},)"
        R"("status":200,"version":"1.2","timestamp":1700000000000})",
        11, 3000);
    Survive<Yookassa::YookassaGetTransactionsResponse>(
        R"({"data":[{"localizedPrice":"99 RUB","productId":"gold1","extra":{"yookassa":{"value":"v"}},"status":1,)"
        R"("date":1700000000000,"isTest":false,"cost":99}],"status":200,"timestamp":5})",
        13, 3000);
}

TEST(SchemeMutation, ShippedFilesWriteBackWhateverTheyAreMutatedInto) {
    using namespace Scheme;
    const std::function<void(std::uint32_t)> files[] = {
        Shipped<AbTestsData>("Configs/ab_tests"),
        Shipped<ActiveAbTestsData>("Configs/active_ab_tests"),
        Shipped<AdsConfigData>("Configs/ads"),
        Shipped<AdsOfferData>("Configs/ads_offer"),
        Shipped<AllGoalsData>("Configs/all_goal_table"),
        Shipped<AppLovinSettingsData>("Configs/applovin"),
        Shipped<AvatarsConfigData>("Configs/avatars"),
        Shipped<BankConfigData>("Configs/bank"),
        Shipped<CalendarData>("Configs/calendar"),
        Shipped<Game::CoinsRewardAppearedData>("Configs/coins_reward_appeared"),
        Shipped<DailyGiftData>("Configs/daily_gift"),
        Shipped<ExtraDeckData>("Configs/extra_deck"),
        Shipped<FlagsConfigData>("Configs/flags"),
        Shipped<Game::HintServiceData>("Configs/hint_service"),
        Shipped<LevelGoalsData>("Configs/level_goals"),
        Shipped<LevelRandomData>("Configs/level_random"),
        Shipped<MarathonConfigData>("Configs/marathon"),
        Shipped<PiggyBankData>("Configs/piggy_bank"),
        Shipped<ProfileData>("Configs/profile"),
        Shipped<ProfileData>("Configs/profile_start_balance_new"),
        Shipped<LevelReplacementData>("Configs/replacements"),
        Shipped<LevelReplacementData>("Configs/replacements_lock_card"),
        Shipped<ShuffleCardConfig>("Configs/shuffle_card_config"),
        Shipped<StarsGiftData>("Configs/stars_gift"),
        Shipped<Game::StarterPackData>("Configs/starter_pack"),
        Shipped<StatsSchemeData>("Configs/statScheme"),
        Shipped<StatsConfigData>("Configs/stats"),
        Shipped<SupportConfigData>("Configs/support"),
        Shipped<Game::TripleOfferData>("Configs/triple_offer"),
        Shipped<WheelData>("Configs/wheel"),
        Shipped<AlphabetData>("Configs/Dictionary/En/alphabet"),
        Shipped<AlphabetData>("Configs/Dictionary/Ru/alphabet"),
    };
    std::uint32_t seed = 1;
    for (const auto& file : files) {
        file(seed++);
    }
}

}  // namespace

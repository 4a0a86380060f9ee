// Seeded random mutations of valid record texts: each mutant is either read, and then writes and
// reads back stably, or rejected with a JsonError. Anything else (another exception, a crash under
// the sanitizers) is a fault of the reader.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "libs/json/JsonError.h"
#include "libs/json/JsonUtils.h"
#include "scripts/scheme/ChapterData.h"
#include "scripts/scheme/ExtraDeckData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/scheme/MarathonProfileData.h"
#include "scripts/scheme/ValidateReceiptResponse.h"
#include "scripts/scheme/YookassaGetTransactionsResponse.h"

namespace {

using VardixGames::Json::JsonError;
using VardixGames::Json::JsonUtils;

std::string Mutate(std::string text, std::mt19937& random) {
    static const std::string kPieces[] = {"{",     "}",       "[",  "]",    "\"",     ",",          ":",
                                          "-",     "0",       "9",  ".",    "e",      "null",       "true",
                                          "1e999", "\\u0000", "\\", "\xD0", "\"x\":", "2147483648", " "};
    int edits = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < edits && !text.empty(); ++i) {
        std::size_t at = random() % text.size();
        switch (random() % 5) {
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

template <typename T>
void Survive(const std::string& valid, std::uint32_t seed, int iterations) {
    std::mt19937 random(seed);
    int read = 0;
    for (int i = 0; i < iterations; ++i) {
        std::string mutant = Mutate(valid, random);
        try {
            std::optional<T> record = JsonUtils::FromJsonString<T>(mutant);
            if (record) {
                std::string written = JsonUtils::GetJsonString(*record);
                EXPECT_EQ(JsonUtils::GetJsonString(*JsonUtils::FromJsonString<T>(written)), written)
                    << mutant;
            }
            ++read;
        } catch (const JsonError& error) {
            EXPECT_NE(std::string(error.what()).find("JSON error"), std::string::npos);
        }
    }
    // The mutations are mild enough that some mutants stay valid records.
    EXPECT_GT(read, 0);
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
    Survive<Scheme::ValidateReceiptResponse>(
        R"({"error":null,"data":{"transactionId":"t-1","status":1,"productId":"gold1","cost":1.99,"currency":"RUB"},)"
        R"("status":200,"version":"1.2","timestamp":1700000000000})",
        11, 3000);
    Survive<Scheme::YookassaGetTransactionsResponse>(
        R"({"data":[{"localizedPrice":"99 RUB","productId":"gold1","extra":{"yookassa":{"value":"v"}},"status":1,)"
        R"("date":1700000000000,"isTest":false,"cost":99}],"status":200,"timestamp":5})",
        13, 3000);
}

}  // namespace

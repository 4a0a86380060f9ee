// Reading and writing the level, deck, goal and save records: round trips of filled records and
// the reading rules the records rely on (defaults, null against empty, get-only members).

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "libs/json/DateTimeForm.h"
#include "libs/json/JsonError.h"
#include "libs/json/JsonUtils.h"
#include "scripts/scheme/CardLogicData.h"
#include "scripts/scheme/ChapterData.h"
#include "scripts/scheme/ExtraDeckData.h"
#include "scripts/scheme/ExtraGoalResult.h"
#include "scripts/scheme/LetterData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/scheme/MarathonProfileData.h"
#include "scripts/scheme/ProfileWheelData.h"
#include "scripts/scheme/SchemeContext.h"
#include "scripts/scheme/ShuffleCardConfig.h"
#include "tests/scripts/scheme/SchemeTestSupport.h"
#include "tests/support/FreshGame.h"

namespace {

using VardixGames::Json::JsonError;
using VardixGames::Json::JsonUtils;
using namespace Scheme;
using namespace SchemeTests;

template <typename T>
void ExpectRoundTrip(const T& record) {
    std::string text = JsonUtils::GetJsonString(record);
    T back = Read<T>(text);
    EXPECT_EQ(back, record) << text;
    EXPECT_EQ(JsonUtils::GetJsonString(back), text);
    EXPECT_EQ(Read<T>(JsonUtils::GetJsonStringPretty(record)), record);
}

CardData Card(std::int32_t x, std::int32_t y, std::int32_t z, char16_t letter,
              VardixGames::Json::NullableString special = std::nullopt) {
    CardData card;
    card.x = x;
    card.y = y;
    card.z = z;
    card.letter = letter;
    card.special = std::move(special);
    return card;
}

class SchemeRecords : public ::testing::Test {
protected:
    void SetUp() override {
        SchemeContext::SetLanguageSource([] { return std::string("ru"); });
    }
    void TearDown() override { TestSupport::FreshGame::Reset(); }
};

TEST_F(SchemeRecords, ChapterWithLevelsAndCardsRoundTrips) {
    ChapterData chapter;
    chapter.chapterId = 3;
    chapter.wordScenarioAssistance = true;
    LevelData level;
    level.level = 41;
    level.extraDeckPreset = "КОТ";
    level.words = std::vector<std::string>{"КОТ", "ТОК"};
    level.cards = std::vector<CardData>{Card(2, 3, 1, u'К'), Card(0, 0, 0, u'*', "l-2")};
    chapter.levels = std::vector<LevelData>{level, LevelData{}};
    ExpectRoundTrip(chapter);
    EXPECT_EQ(JsonUtils::GetJsonString(level.cards->front()),
              R"({"x":2,"y":3,"z":1,"letter":"К","special":null})");
}

TEST_F(SchemeRecords, ConfigurationRecordsRoundTripAndEndWithTheirVersion) {
    ExtraDeckData deck;
    deck.maxUsePerLevel = 2;
    deck.extraDeckAlgorithmWeightType = ExtraDeckAlgorithmWeightType::fromAnyLetters;
    deck.extraDeckAmountData = ExtraDeckAmountData{5, 6, 7, 8};
    deck.addCardPrices = std::vector<std::int32_t>{50, 100, 150};
    deck.algorithmSequence = AlgorithmSequence{};
    deck.algorithmSequence->items = std::vector<AlgorithmSequence::AlgorithmSequenceItem>{
        {"random_all", 1, -1, std::vector<std::string>{"ru", "en"}}};
    DeckAlgorithmData algorithm;
    algorithm.id = "assistance_easy";
    algorithm.assistancePlus = true;
    algorithm.assistancePlusChancesRu =
        std::vector<DeckAlgorithmData::AssistanceChanceData>{{1, 0.2f}, {30, 0.5f}};
    algorithm.lettersRu = std::vector<LetterProbabilityData>{{3, "аео"}};
    deck.algorithms = std::vector<DeckAlgorithmData>{algorithm};
    deck.version = 7;
    ExpectRoundTrip(deck);
    std::string text = JsonUtils::GetJsonString(deck);
    EXPECT_NE(text.find(R"("NeedCompletingWordAssistance":true,"id":"assistance_easy")"), std::string::npos);
    EXPECT_NE(text.find(R"({"startLevel":1,"chance":0.2})"), std::string::npos);
    EXPECT_TRUE(text.ends_with(R"(,"version":7})"));

    LevelGoalsData goals;
    goals.goalsRu.emplace();
    goals.goalsRu->set("57", GoalData{40, std::vector<std::int32_t>{10, 20, 30},
                                      std::vector<ExtraGoalData>{{ExtraGoalType::Time, 0, 60}}});
    goals.difficultyRuCustom.emplace();
    goals.difficultyRuCustom->set("5", GoalDifficultyType::VeryHard);
    goals.difficultiesEn.emplace();
    goals.difficultiesEn->set("1", GoalDifficultyData{GoalDifficultyType::Hard, ExtraGoalType::Score});
    ExpectRoundTrip(goals);

    ShuffleCardConfig shuffle;
    ShuffleGroup group;
    group.Chars.emplace();
    group.Chars->set("ru", "АЕИ");
    group.Weights.emplace();
    group.Weights->set(2, 1);
    group.Weights->set(3, 5);
    shuffle.groups = std::vector<ShuffleGroup>{group};
    ExpectRoundTrip(shuffle);
    EXPECT_EQ(JsonUtils::GetJsonString(group), R"({"Chars":{"ru":"АЕИ"},"Weights":{"2":1,"3":5}})");
}

TEST_F(SchemeRecords, SaveRecordsKeepTheirDatesExactly) {
    Game::MarathonProfileData marathon;
    marathon.start = Engine::DateTime(2024, 3, 4, Engine::DateTimeKind::Utc);
    marathon.actualStart = Engine::DateTime(2024, 3, 5, Engine::DateTimeKind::Utc).AddTicks(1234567);
    marathon.playerScore = 420;
    marathon.rng = 999999999;
    std::string text = JsonUtils::GetJsonString(marathon);
    EXPECT_NE(text.find(R"("start":"2024-03-04T00:00:00Z","actualStart":"2024-03-05T00:00:00.1234567Z")"),
              std::string::npos)
        << text;
    Game::MarathonProfileData back = Read<Game::MarathonProfileData>(text);
    EXPECT_EQ(back, marathon);
    EXPECT_EQ(back.start.Kind(), Engine::DateTimeKind::Utc);
    EXPECT_EQ(JsonUtils::GetJsonString(back), text);

    Engine::DateTime local = Engine::DateTime(2024, 7, 1, Engine::DateTimeKind::Utc).ToLocalTime();
    ProfileWheelData wheel;
    wheel.seriesDate = local;
    wheel.slotsLevels = std::vector<std::int32_t>{0, 2, 1};
    ProfileWheelData wheelBack = Read<ProfileWheelData>(JsonUtils::GetJsonString(wheel));
    EXPECT_EQ(wheelBack, wheel);
    EXPECT_EQ(wheelBack.seriesDate.Kind(), Engine::DateTimeKind::Local);
}

TEST_F(SchemeRecords, AbsentMembersKeepTheConstructorsDefaults) {
    EXPECT_EQ(Read<ExtraDeckAmountData>("{}"), (ExtraDeckAmountData{10, 10, 10, 10}));
    EXPECT_EQ(Read<ExtraDeckAmountData>(R"({"easyCardsAmount":3,"easyCardsAmount":5})"),
              (ExtraDeckAmountData{5, 10, 10, 10}));

    ExtraDeckData deck = Read<ExtraDeckData>(R"({"addCardAmount":3})");
    EXPECT_EQ(deck.maxUsePerLevel, -1);
    EXPECT_FALSE(deck.extraDeckAmountData.has_value());
    EXPECT_EQ(Read<ExtraDeckData>(R"({"extraDeckAmountData":{}})").extraDeckAmountData,
              ExtraDeckAmountData{});

    EXPECT_FALSE(Read<ChapterData>(R"({"chapterId":1})").levels.has_value());
    LevelData level = Read<LevelData>(R"({"level":4,"cards":[]})");
    EXPECT_FALSE(level.words.has_value());
    EXPECT_FALSE(level.extraDeckPreset.has_value());
    EXPECT_TRUE(level.cards.has_value() && level.cards->empty());

    EXPECT_EQ(Read<ProfileWheelData>(R"({"spinCount":2})").slotsLevels, std::vector<std::int32_t>{});
    EXPECT_FALSE(Read<ProfileWheelData>(R"({"slotsLevels":null})").slotsLevels.has_value());

    Game::MarathonProfileData marathon = Read<Game::MarathonProfileData>("{}");
    EXPECT_EQ(marathon.lastCrown, -1);
    EXPECT_EQ(marathon.bestScore, 1000);
    EXPECT_EQ(marathon.start, Engine::DateTime());
}

TEST_F(SchemeRecords, GetOnlyMembersAreWrittenAndIgnoredOnReading) {
    LetterData letter{u'A', 1};
    EXPECT_EQ(JsonUtils::GetJsonString(letter), R"({"IsItRandomLetter":false,"letter":"A","score":1})");
    LetterData random = Read<LetterData>(R"({"IsItRandomLetter":false,"letter":"*"})");
    EXPECT_EQ(random.letter, u'*');
    EXPECT_EQ(random.score, 0);
    EXPECT_TRUE(random.IsItRandomLetter());

    EXPECT_EQ(JsonUtils::GetJsonString(Read<CardLogicData>(R"({"Type":5,"Value":9})")),
              R"({"Type":0,"Value":0})");

    ExtraGoalResult result{ExtraGoalData{ExtraGoalType::Time, 0, 60}, 40};
    std::string text = JsonUtils::GetJsonString(result);
    EXPECT_EQ(
        text,
        R"({"IsSuccess":true,"HasNoGoal":false,"goalData":{"type":3,"typeValue":0,"required":60},"current":40})");
    ExtraGoalResult failed = Read<ExtraGoalResult>(
        R"({"IsSuccess":true,"HasNoGoal":true,"goalData":{"type":3,"typeValue":0,"required":60},"current":70})");
    EXPECT_FALSE(failed.IsSuccess());
    EXPECT_FALSE(failed.HasNoGoal());
    EXPECT_THROW(Read<ExtraGoalResult>(R"({"IsSuccess":1})"), JsonError);
}

TEST_F(SchemeRecords, BrokenRecordsNameTheRecordAndMember) {
    struct Case {
        std::string text;
        std::string message;
    };
    for (const Case& c : std::vector<Case>{
             {R"({"levels":[{"cards":[{"letter":"A"},{"letter":""}]}]})",
              "in CardData.letter (at ChapterData.levels[0].cards[1].letter)"},
             {R"({"levels":[{"level":"1"}]})", "in LevelData.level"},
             {R"({"levels":[{"cards":[{"letter":"😀"}]}]})",
              "in CardData.letter (at ChapterData.levels[0].cards[0].letter): expected a character of one"},
             {R"({"levels":[{"cards":[{"x":null}]}]})",
              "in CardData.x (at ChapterData.levels[0].cards[0].x)"},
             {R"({"levels":{}})", "in ChapterData.levels"},
         }) {
        SCOPED_TRACE(c.text);
        try {
            JsonUtils::FromJsonString<ChapterData>(c.text);
            ADD_FAILURE() << "no error";
        } catch (const JsonError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST_F(SchemeRecords, DateTimesTakeTheirIsoForms) {
    Engine::DateTime utc(2024, 12, 30, Engine::DateTimeKind::Utc);
    std::string whole = JsonUtils::GetJsonString(utc);
    std::string fraction = JsonUtils::GetJsonString(utc.AddTicks(5));
    EXPECT_EQ(whole, "\"2024-12-30T00:00:00Z\"");
    EXPECT_EQ(whole.size(), 22u);
    EXPECT_EQ(fraction, "\"2024-12-30T00:00:00.0000005Z\"");
    EXPECT_EQ(fraction.size(), 30u);
    EXPECT_EQ(JsonUtils::GetJsonString(Engine::DateTime(2024, 1, 2)), "\"2024-01-02T00:00:00\"");

    struct Case {
        const char* text;
        Engine::DateTime expected;
    };
    for (const Case& c :
         {Case{"\"2024\"", Engine::DateTime(2024, 1, 1)}, Case{"\"2024-05\"", Engine::DateTime(2024, 5, 1)},
          Case{"\"2024-05-06\"", Engine::DateTime(2024, 5, 6)},
          Case{"\"2024-05-06T07:08:09.5Z\"", Engine::DateTime(2024, 5, 6, Engine::DateTimeKind::Utc)
                                                 .AddHours(7)
                                                 .AddMinutes(8)
                                                 .AddSeconds(9.5)}}) {
        SCOPED_TRACE(c.text);
        std::optional<Engine::DateTime> read = JsonUtils::FromJsonString<Engine::DateTime>(c.text);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->Ticks(), c.expected.Ticks());
        EXPECT_EQ(read->Kind(), c.expected.Kind());
    }
    try {
        JsonUtils::FromJsonString<Game::MarathonProfileData>(R"({"start":"yesterday"})");
        ADD_FAILURE() << "no error";
    } catch (const JsonError& error) {
        EXPECT_EQ(error.Reason(), "invalid datetime format. value:yesterday");
        EXPECT_EQ(error.Member(), "MarathonProfileData.start");
        EXPECT_EQ(std::string(error.what()).find("yesterday"), std::string::npos) << error.what();
    }
}

}  // namespace

namespace {

// The writer's own date form against the engine's round-trip text, over the whole calendar.
TEST(SchemeDates, WrittenFormMatchesTheEnginesIsoText) {
    std::mt19937_64 random(42);
    const std::int64_t maxTicks = Engine::DateTime(9999, 12, 31).Ticks() + 863999999999;
    std::vector<std::int64_t> ticks = {0, 1, maxTicks, Engine::DateTime(2000, 2, 29).Ticks(),
                                       Engine::DateTime(1900, 3, 1).Ticks() - 1};
    for (int i = 0; i < 2000; ++i) {
        ticks.push_back(static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(maxTicks + 1)));
    }
    for (std::int64_t tick : ticks) {
        for (Engine::DateTimeKind kind : {Engine::DateTimeKind::Utc, Engine::DateTimeKind::Unspecified}) {
            Engine::DateTime value(tick, kind);
            ASSERT_EQ(VardixGames::Json::StringForm<Engine::DateTime>::Format(value), value.ToIsoString())
                << tick;
        }
    }
}

}  // namespace

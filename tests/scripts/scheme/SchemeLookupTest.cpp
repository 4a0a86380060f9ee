// The lookups defined on the records: card kinds, goals and difficulty by level, deck prices and
// sizes, algorithm and chance by level, letters by language.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "scripts/scheme/AlgorithmSequence.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/scheme/CardData.h"
#include "scripts/scheme/ChapterData.h"
#include "scripts/scheme/DeckAlgorithmData.h"
#include "scripts/scheme/ExtraDeckData.h"
#include "scripts/scheme/LevelData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/scheme/LevelRandomData.h"
#include "scripts/scheme/LevelReplacementData.h"
#include "scripts/scheme/SchemeContext.h"
#include "scripts/scheme/ShuffleGroup.h"
#include "tests/scripts/scheme/SchemeTestSupport.h"
#include "tests/support/FreshGame.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Scheme;
using namespace SchemeTests;

// Sets the profile language and the feature flags the lookups read.
class SchemeLookups : public ::testing::Test {
protected:
    void SetUp() override {
        SchemeContext::SetLanguageSource([this] { return language_; });
        SchemeContext::SetFlagSource(
            [this](std::string_view flag) { return flags_.count(std::string(flag)) > 0; });
    }
    void TearDown() override { TestSupport::FreshGame::Reset(); }

    std::string language_ = "en";
    std::set<std::string> flags_;
};

TEST_F(SchemeLookups, SpecialCodesGiveTheCardsKind) {
    struct Case {
        VardixGames::Json::NullableString code;
        const char* flag;  // set while parsing, or nullptr
        CardData::Logic logic;
    };
    const CardData::Logic plain{CardLogicType::Default, 0};
    const std::vector<Case> cases = {
        {std::nullopt, nullptr, plain},
        {"", nullptr, plain},
        {"x", nullptr, plain},
        {"W", nullptr, plain},
        {"w", nullptr, {CardLogicType::Wild, 0}},
        {"w", "wildCardsDisabled", plain},
        {"l-2", nullptr, {CardLogicType::Lock, 2}},
        {"lock-15", nullptr, {CardLogicType::Lock, 15}},
        {"l-2-7", nullptr, {CardLogicType::Lock, 2}},
        {"l--3", nullptr, plain},
        {"l-2", "lockCardsDisabled", plain},
        {"k-3", nullptr, {CardLogicType::Key, 3}},
        {"k-3", "lockCardsDisabled", plain},
        {"r-1", nullptr, {CardLogicType::Reuse, 1}},
        {"r--1", nullptr, plain},
        {"r-+4", nullptr, {CardLogicType::Reuse, 4}},
        // The number is read as the framework's int parse reads it: blanks around it are allowed, a
        // second sign is not.
        {"l- 5", nullptr, {CardLogicType::Lock, 5}},
        {"k-6\t", nullptr, {CardLogicType::Key, 6}},
        {"r-+-5", nullptr, plain},
        {"r-+ 5", nullptr, plain},
        {"r-1", "reuseCardsDisabled", plain},
        {"s", nullptr, {CardLogicType::Shuffler, 0}},
        {"s", "shufflerCardsDisabled", plain},
        {"m", nullptr, {CardLogicType::Multiplier, 0}},
        {"m", "multiplierCardsDisabled", plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.value_or("(null)") + " " + (c.flag ? c.flag : ""));
        flags_.clear();
        if (c.flag) {
            flags_.insert(c.flag);
        }
        CardData card;
        card.special = c.code;
        EXPECT_EQ(card.GetLogicType(), c.logic);
    }
}

TEST_F(SchemeLookups, MalformedNumbersPlayAsPlainCardsAndSayWhy) {
    for (const char* code : {"l", "l-", "k-x", "r-99999999999", "l-2x"}) {
        SCOPED_TRACE(code);
        TestSupport::LogCapture log;
        CardData card;
        card.special = code;
        EXPECT_EQ(card.GetLogicType(), (CardData::Logic{CardLogicType::Default, 0}));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                                 std::string("[CardData] Malformed special card code ") + code));
    }
}

TEST_F(SchemeLookups, CardKindIsWorkedOutOnceAndCopiedWithTheCard) {
    CardData card;
    card.special = "w";
    EXPECT_EQ(card.GetLogicType().first, CardLogicType::Wild);
    flags_.insert("wildCardsDisabled");
    EXPECT_EQ(card.GetLogicType().first, CardLogicType::Wild);
    EXPECT_EQ(card.Clone().GetLogicType().first, CardLogicType::Wild);
    CardData fresh;
    fresh.special = "w";
    EXPECT_EQ(fresh.GetLogicType().first, CardLogicType::Default);
}

TEST_F(SchemeLookups, WrittenCodesReadBackAsTheirKind) {
    struct Case {
        CardLogicType type;
        std::int32_t data;
        VardixGames::Json::NullableString code;
    };
    for (const Case& c : std::vector<Case>{{CardLogicType::Wild, 0, "w"},
                                           {CardLogicType::Lock, 4, "l-4"},
                                           {CardLogicType::Key, 4, "k-4"},
                                           {CardLogicType::Reuse, 1, "r-1"},
                                           {CardLogicType::Shuffler, 0, "s"},
                                           {CardLogicType::Multiplier, 0, "m"},
                                           {CardLogicType::Unknown, 3, std::nullopt},
                                           {CardLogicType::Default, 3, std::nullopt}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(CardData::GetLogicType(c.type, c.data), c.code);
        if (c.code) {
            EXPECT_EQ(CardData::ParseLogic(c.code), (CardData::Logic{c.type, c.data}));
        }
    }
}

// Presets "1".."3" (plus, where asked, "7"), goals by difficulty for 20 cards.
LevelGoalsData Presets(bool withSeventh) {
    std::string presets = R"("1":{"difficulty":0,"extraGoal":1},"2":{"difficulty":1,"extraGoal":0},)"
                          R"("3":{"difficulty":2,"extraGoal":3})";
    if (withSeventh) {
        presets += R"(,"7":{"difficulty":3,"extraGoal":0})";
    }
    return Read<LevelGoalsData>(
        R"({"goalsEn":{"57":{"cardsCount":20,"scoreRange":[5,6,7],)"
        R"("extraGoals":[{"type":2,"typeValue":4,"required":3}]},"58":{"scoreRange":[]}},)"
        R"("difficultyEnCustom":{"9":2},"difficultiesEn":{)" +
        presets + "}}");
}

AllGoalsData Goals() {
    return Read<AllGoalsData>(
        R"({"easyGoals":[{"cardsCount":20,"scoreRange":[10,20,30],"extraGoals":[{"type":1,"typeValue":0,"required":25}]}],)"
        R"("mediumGoals":[{"cardsCount":20,"scoreRange":[11,21,31]}],)"
        R"("hardGoals":[{"cardsCount":20,"scoreRange":[12,22,32],)"
        R"("extraGoals":[{"type":1,"required":1},{"type":3,"typeValue":0,"required":90}]}],)"
        R"("veryHardGoals":[{"cardsCount":20,"scoreRange":[13,23,33]}]})");
}

TEST_F(SchemeLookups, LevelGoalsFollowTheCyclicPresets) {
    AllGoalsData all = Goals();
    LevelGoalsData three = Presets(false);
    EXPECT_EQ(three.GetDifficultyType(7), GoalDifficultyType::Easy);  // 7 mod 3 = 1
    EXPECT_EQ(three.GetDifficultyType(6), GoalDifficultyType::Hard);  // 6 mod 3 = 0, which is 3
    EXPECT_EQ(three.GetDifficultyType(9), GoalDifficultyType::Hard);  // the custom entry
    EXPECT_EQ(three.GetGoalScoreRange(6, 20, all), (std::vector<std::int32_t>{12, 22, 32}));
    EXPECT_EQ(three.GetExtraGoal(6, 20, all), (ExtraGoalData{ExtraGoalType::Time, 0, 90}));
    EXPECT_EQ(three.GetExtraGoal(7, 20, all), (ExtraGoalData{ExtraGoalType::Score, 0, 25}));
    EXPECT_FALSE(three.GetExtraGoal(8, 20, all).has_value());  // medium has no extra goals

    // A preset keyed by the level itself decides its difficulty, but not its goals.
    LevelGoalsData four = Presets(true);
    EXPECT_EQ(four.GetDifficultyType(7), GoalDifficultyType::VeryHard);
    EXPECT_EQ(four.GetGoalScoreRange(7, 20, all), (std::vector<std::int32_t>{12, 22, 32}));  // 7 mod 4 = 3

    // The level's own goal comes first.
    EXPECT_EQ(three.GetGoalScoreRange(57, 20, all), (std::vector<std::int32_t>{5, 6, 7}));
    EXPECT_EQ(three.GetExtraGoal(57, 99, all), (ExtraGoalData{ExtraGoalType::WordsLength, 4, 3}));
    EXPECT_FALSE(three.GetExtraGoal(58, 20, all).has_value());

    LevelGoalsData none;
    EXPECT_EQ(none.GetDifficultyType(5), GoalDifficultyType::Easy);
    EXPECT_FALSE(none.GetGoalScoreRange(5, 20, all).has_value());
    LevelGoalsData empty = Read<LevelGoalsData>(R"({"difficultiesEn":{}})");
    EXPECT_FALSE(empty.GetGoalScoreRange(5, 20, all).has_value());
}

TEST_F(SchemeLookups, TenPresetsRepeatOverTheLevels) {
    std::string presets;
    for (int key = 1; key <= 10; ++key) {
        presets += (key > 1 ? "," : "") + std::string("\"") + std::to_string(key) + "\":{\"difficulty\":" +
                   std::to_string(key == 10  ? 3
                                  : key == 1 ? 1
                                             : 0) +
                   "}";
    }
    LevelGoalsData goals = Read<LevelGoalsData>(R"({"difficultiesEn":{)" + presets + "}}");
    EXPECT_EQ(goals.GetDifficultyType(20), GoalDifficultyType::VeryHard);
    EXPECT_EQ(goals.GetDifficultyType(21), GoalDifficultyType::Medium);
    EXPECT_EQ(goals.GetDifficultyType(10), GoalDifficultyType::VeryHard);
}

CardData Card(std::int32_t x, std::int32_t y, std::int32_t z, char16_t letter) {
    CardData card;
    card.x = x;
    card.y = y;
    card.z = z;
    card.letter = letter;
    return card;
}

LevelData Level(std::int32_t number, std::vector<CardData> cards) {
    LevelData level;
    level.level = number;
    level.cards = std::move(cards);
    return level;
}

TEST_F(SchemeLookups, StarsCountTheThresholdsReached) {
    AllGoalsData all = Goals();
    LevelGoalsData goals = Presets(false);
    LevelData bare = Level(58, {Card(0, 0, 0, u'A')});
    EXPECT_EQ(bare.GetScoreRange(goals, all), (std::vector<std::int32_t>{1, 2, 3}));  // an empty range
    LevelData noGoal = Level(6, {Card(0, 0, 0, u'A')});  // hard has no 1-card goal
    EXPECT_EQ(noGoal.GetScoreRange(goals, all), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_FALSE(noGoal.GetExtraGoal(goals, all).has_value());

    struct Case {
        std::int32_t score;
        std::int32_t stars;
    };
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{100, 3}}) {
        EXPECT_EQ(bare.GetStarsCount(c.score, goals, all), c.stars) << c.score;
    }
}

AlphabetData Alphabet() {
    AlphabetData alphabet = Read<AlphabetData>(
        R"({"vowels":"АЕae","letters":[{"letter":"А","score":2},{"letter":"Б","score":3},{"letter":"*","score":0},)"
        R"({"letter":"A","score":1},{"letter":"B","score":3}]})");
    alphabet.Init();
    return alphabet;
}

TEST_F(SchemeLookups, AlphabetScoresAndClassesLetters) {
    AlphabetData alphabet = Alphabet();
    EXPECT_EQ(alphabet.GetLetterScore(u'Б'), 3);
    EXPECT_EQ(alphabet.GetLetterScore(u'б'), 0);  // exact lookup
    EXPECT_EQ(alphabet.GetLetterScore(u'Я'), 0);
    EXPECT_TRUE(alphabet.IsItVowel(u'а'));
    EXPECT_TRUE(alphabet.IsItVowel(u'Е'));
    EXPECT_TRUE(alphabet.IsItVowel(u'A'));
    EXPECT_FALSE(alphabet.IsItVowel(u'Б'));
    EXPECT_TRUE(alphabet.IsItConsonant(u'Б'));
    EXPECT_TRUE(alphabet.IsItConsonant(u'7'));
    EXPECT_FALSE(alphabet.IsItConsonant(u'*'));
    EXPECT_EQ(alphabet.GetAlphabetLetters().size(), 4u);

    AlphabetData twice = Read<AlphabetData>(R"({"vowels":"А","letters":[{"letter":"Б"},{"letter":"Б"}]})");
    EXPECT_THROW(twice.Init(), std::runtime_error);
    AlphabetData vowelTwice = Read<AlphabetData>(R"({"vowels":"АА","letters":[]})");
    EXPECT_THROW(vowelTwice.Init(), std::runtime_error);

    LevelData level =
        Level(1, {Card(0, 0, 0, u'А'), Card(1, 0, 0, u'*'), Card(2, 0, 0, u'Б'), Card(3, 0, 0, u'е')});
    EXPECT_EQ(level.GetLettersCount(), 4);
    EXPECT_EQ(level.GetRandomLettersCount(), 1);
    EXPECT_EQ(level.GetVowelsCount(alphabet), 2);
    EXPECT_EQ(level.GetConsonantsCount(alphabet), 1);
    EXPECT_EQ(LevelData{}.GetLettersCount(), 0);
}

TEST_F(SchemeLookups, SuggestedRangeWeighsWordsAndTheDecksBonus) {
    AlphabetData alphabet = Alphabet();  // A 1, B 3
    LevelGoalsData goals;                // every level easy: a deck of 10
    EXPECT_FALSE(Level(0, {}).GenerateScoreRange(alphabet, ExtraDeckData{}, goals).has_value());

    struct Case {
        std::int32_t level;
        std::vector<std::string> words;  // none: the cards' plain sum
        std::int32_t addCardScore;
        std::vector<std::int32_t> range;
    };
    const std::vector<Case> cases = {
        {1, {}, 0, {2, 2, 3}},              // A, A, B: 5 x (0.3, 0.5, 0.65); 2.5 goes to the even 2
        {1, {"AB", "ABB"}, 0, {5, 9, 12}},  // 4 x 1 + 7 x 2 = 18
        {1, {"AB", "A"}, 2, {7, 11, 14}},   // 4 + 0, and 2 x (10 - 1) for the deck: 22
        {26, {"BBA", "A"}, 0, {4, 9, 11}},  // 14 x (0.3, 0.65, 0.8)
        {41, {"B", "AAB"}, 0, {5, 8, 10}},  // 10 x (0.5, 0.8, 0.95); 9.5 goes to the even 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        LevelData level = Level(c.level, {Card(0, 0, 0, u'A'), Card(1, 0, 0, u'A'), Card(2, 0, 0, u'B')});
        if (!c.words.empty()) {
            level.words = c.words;
        }
        ExtraDeckData deck;
        deck.addCardScore = c.addCardScore;
        EXPECT_EQ(level.GenerateScoreRange(alphabet, deck, goals), c.range);
    }
}

TEST_F(SchemeLookups, SameCellFindsTheFirstCardInListOrder) {
    LevelData level = Level(1, {Card(1, 2, 0, u'A'), Card(1, 2, 1, u'B'), Card(1, 2, 1, u'C')});
    EXPECT_EQ(level.GetCardOnSamePosition(Card(1, 2, 1, u'Z'))->letter, u'B');
    EXPECT_EQ(level.GetCardOnSamePosition(Card(2, 2, 1, u'Z')), nullptr);
}

TEST_F(SchemeLookups, DeckPricesAndSizes) {
    ExtraDeckData deck = Read<ExtraDeckData>(R"({"addCardPrices":[50,100,150],"returnCardPrices":[7]})");
    struct Case {
        std::uint32_t counter;
        std::int32_t price;
    };
    for (Case c : {Case{0, 50}, Case{1, 100}, Case{2, 150}, Case{3, 150}, Case{4000000000u, 150}}) {
        EXPECT_EQ(deck.GetAdditionPrice(c.counter), c.price) << c.counter;
    }
    EXPECT_EQ(deck.GetReturningPrice(5), 7);
    EXPECT_FALSE(ExtraDeckData{}.GetAdditionPrice(0).has_value());
    EXPECT_FALSE(Read<ExtraDeckData>(R"({"addCardPrices":[]})").GetAdditionPrice(0).has_value());

    // Without an amounts record the deck still has the default size.
    EXPECT_EQ(ExtraDeckData{}.GetCardsAmount(GoalDifficultyType::Hard), 10);
    deck.extraDeckAmountData = ExtraDeckAmountData{1, 2, 3, 4};
    EXPECT_EQ(deck.GetCardsAmount(GoalDifficultyType::Easy), 1);
    EXPECT_EQ(deck.GetCardsAmount(GoalDifficultyType::Medium), 2);
    EXPECT_EQ(deck.GetCardsAmount(GoalDifficultyType::Hard), 3);
    EXPECT_EQ(deck.GetCardsAmount(GoalDifficultyType::VeryHard), 4);
    EXPECT_EQ(deck.GetCardsAmount(static_cast<GoalDifficultyType>(9)), 1);
}

TEST_F(SchemeLookups, AlgorithmNameByLevelAndLanguage) {
    AlgorithmSequence sequence = Read<AlgorithmSequence>(
        R"({"items":[{"algorithmName":"open","levelStart":1,"levelEnd":-1,"languages":["en"]},)"
        R"({"algorithmName":"middle","levelStart":30,"levelEnd":60,"languages":["en"]},)"
        R"({"algorithmName":"later","levelStart":30,"levelEnd":60,"languages":["en"]},)"
        R"({"algorithmName":"none","levelStart":40,"levelEnd":50}]})");
    struct Case {
        const char* language;
        std::int32_t level;
        const char* name;
    };
    for (Case c : {Case{"en", 45, "middle"}, Case{"en", 61, "open"}, Case{"en", 30, "middle"},
                   Case{"en", 0, "assistance_easy"}, Case{"ru", 45, "assistance_easy"}}) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.level));
        language_ = c.language;
        EXPECT_EQ(sequence.GetAlgorithmNameFromLevel(c.level), c.name);
    }
    EXPECT_EQ(AlgorithmSequence{}.GetAlgorithmNameFromLevel(3), "assistance_easy");
}

TEST_F(SchemeLookups, AssistanceChanceByLevel) {
    DeckAlgorithmData algorithm = Read<DeckAlgorithmData>(
        R"({"assistancePlus":true,"assistancePlusChancesEn":[{"startLevel":30,"chance":0.5},{"startLevel":1,"chance":0.2},)"
        R"({"startLevel":30,"chance":0.7}]})");
    EXPECT_EQ(algorithm.GetAssistancePlusChance(29), 0.2f);
    EXPECT_EQ(algorithm.GetAssistancePlusChance(30), 0.7f);  // equal starts: the later listed
    EXPECT_EQ(algorithm.GetAssistancePlusChance(0), 0.0f);
    EXPECT_TRUE(algorithm.NeedCompletingWordAssistance());
    language_ = "ru";
    EXPECT_FALSE(algorithm.NeedCompletingWordAssistance());
    EXPECT_EQ(algorithm.GetAssistancePlusChance(40), 0.0f);
}

TEST_F(SchemeLookups, LetterGroupsOfOneVowelClass) {
    AlphabetData alphabet = Alphabet();
    DeckAlgorithmData algorithm = Read<DeckAlgorithmData>(
        R"({"lettersEn":[{"weighting":1,"letters":"ae"},{"weighting":2,"letters":"ab"},{"weighting":3,"letters":"bB"}]})");
    std::vector<LetterProbabilityData> vowels = algorithm.GetLettersFromTypeLetter(true, "", alphabet);
    EXPECT_EQ(vowels, (std::vector<LetterProbabilityData>{{1, "ae"}}));
    // Excluded letters are lower-cased and removed as stored: "A" takes the "a" out of "ab".
    std::vector<LetterProbabilityData> consonants = algorithm.GetLettersFromTypeLetter(false, "A", alphabet);
    EXPECT_EQ(consonants, (std::vector<LetterProbabilityData>{{2, "b"}, {3, "bB"}}));

    language_ = "de";
    TestSupport::LogCapture log;
    EXPECT_EQ(algorithm.GetLettersFromTypeLetter(true, "", alphabet), *algorithm.lettersEn);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[DeckAlgorithmData] No letters for de"));
}

TEST_F(SchemeLookups, PerLanguageMembersFallBackToEnglishWithAnErrorLine) {
    LevelRandomData random = Read<LevelRandomData>(
        R"({"probabilitiesRu":{"vowelRateMin":0.35},"probabilitiesEn":{"vowelRateMin":0.4}})");
    ShuffleGroup group = Read<ShuffleGroup>(R"({"Chars":{"ru":"АО","en":"AO"}})");
    struct Case {
        const char* language;
        float rate;
        std::optional<std::string> chars;
        int errors;
    };
    for (const Case& c :
         {Case{"ru", 0.35f, "АО", 0}, Case{"en", 0.4f, "AO", 0}, Case{"de", 0.4f, std::nullopt, 2}}) {
        SCOPED_TRACE(c.language);
        language_ = c.language;
        TestSupport::LogCapture log;
        EXPECT_EQ(random.GetData()->vowelRateMin, c.rate);
        EXPECT_EQ(group.GetChars(), c.chars);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), c.errors);
        if (c.errors) {
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[LevelRandomData] No probabilities for de"));
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[ShuffleGroup] No chars for de"));
        }
    }
    language_ = "de";
    TestSupport::LogCapture log;
    Presets(false).GetDifficultyType(7);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[LevelGoalsData] No difficulties for de"));
}

TEST_F(SchemeLookups, ReplacementsTakeThePlaceOfLevelsWithTheirNumber) {
    ChapterData first;
    first.levels = std::vector<LevelData>{Level(4, {}), Level(5, {})};
    ChapterData second;
    second.levels = std::vector<LevelData>{Level(6, {})};
    std::vector<ChapterData> chapters{first, second, ChapterData{}};

    LevelReplacementData replacements = Read<LevelReplacementData>(
        R"({"levelsRu":{"4":{"level":400}},"levelsEn":{"6":{"level":60,"cards":[]},"99":{"level":99}}})");
    replacements.ReplaceLevels(chapters);
    EXPECT_EQ((*chapters[0].levels)[0].level, 4);
    EXPECT_EQ((*chapters[0].levels)[1].level, 5);
    EXPECT_EQ((*chapters[1].levels)[0].level, 60);  // the replacement keeps its own number
    EXPECT_TRUE((*chapters[1].levels)[0].cards.has_value());

    language_ = "ru";
    replacements.ReplaceLevels(chapters);
    EXPECT_EQ((*chapters[0].levels)[0].level, 400);
    LevelReplacementData{}.ReplaceLevels(chapters);
    EXPECT_EQ((*chapters[0].levels)[0].level, 400);
}

TEST_F(SchemeLookups, APackIsFoundByItsPlatformProductIdOnly) {
    BankConfigData bank;
    auto pack = [](const char* id, std::vector<std::pair<std::string, std::string>> store) {
        BankPackData data;
        data.id = id;
        for (const auto& [name, product] : store)
            data.store->set(name, product);
        return data;
    };
    bank.packs = {pack("webOnly", {{"yookassa", "web_coins"}}), pack("coins", {{"android", "p_coins"}}),
                  pack("again", {{"android", "p_coins"}})};
    EXPECT_EQ(bank.GetPackDataWithProductId("p_coins")->id, "coins");
    EXPECT_EQ(bank.GetPackDataWithProductId("web_coins"), nullptr);
    // A pack not sold on the platform has the empty product id, which names no pack.
    EXPECT_EQ(bank.GetPackDataWithProductId(""), nullptr);
    bank.packs.reset();
    EXPECT_EQ(bank.GetPackDataWithProductId("p_coins"), nullptr);
}

}  // namespace

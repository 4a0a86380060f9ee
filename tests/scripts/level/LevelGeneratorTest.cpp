#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "scripts/level/LevelGenerator.h"
#include "tests/scripts/level/GeneratorFixture.h"

namespace Game::Testing {
namespace {

class LevelGeneratorTest : public GeneratorFixture {
protected:
    LevelGeneratorData Parameters(std::int32_t letters) {
        LevelGeneratorData data;
        data.letters = letters;
        LevelGenerator::GeneratorData = data;
        return data;
    }
};

TEST_F(LevelGeneratorTest, TenLettersSplitIntoLengthsThreeToSeven) {
    Parameters(10);
    for (int seed = 0; seed < 300; ++seed) {
        Engine::Random::InitState(static_cast<std::uint32_t>(seed));
        bool changed = true;
        const auto counts = LevelGenerator::GetWordLengths(changed);
        int sum = 0;
        for (const auto& [length, n] : counts) {
            sum += length * n;
            if (n > 0) {
                EXPECT_GE(length, 3);
                EXPECT_LE(length, 7);
            }
        }
        EXPECT_EQ(sum, 10);
        EXPECT_FALSE(changed);
    }
}

TEST_F(LevelGeneratorTest, DrawnLengthsStayUnderWhatIsLeftButTheShortest) {
    const auto probabilities = LevelGenerator::GetProbabilities(LevelGeneratorData().wordLengthWeights);
    ASSERT_EQ(probabilities.size(), 5u);
    EXPECT_EQ(probabilities.front().first, 3);
    EXPECT_FLOAT_EQ(probabilities[2].second, 3.0f / 9.0f);
    for (int seed = 0; seed < 200; ++seed) {
        Engine::Random::InitState(static_cast<std::uint32_t>(seed));
        EXPECT_EQ(LevelGenerator::GetWordLength(probabilities, 2), 3);
        EXPECT_LE(LevelGenerator::GetWordLength(probabilities, 4), 4);
    }
}

TEST_F(LevelGeneratorTest, TwoLettersRaiseTheShortLengthsAndSayIt) {
    Parameters(2);
    bool changed = false;
    const auto counts = LevelGenerator::GetWordLengths(changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(counts, (LevelGenerator::LengthCounts{{2, 1}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}));
}

TEST_F(LevelGeneratorTest, RepetitionLimitsRejectWordsAndTakeThemOut) {
    Parameters(10);
    const std::u16string cat = u"CAT";
    struct Case {
        std::u16string word;
        bool afterCat;
        bool accepted;
    };
    const Case cases[] = {{u"JAM", false, false},  {u"ZOO", false, false}, {u"BOX", false, false},
                          {u"QUIT", false, false}, {u"TOP", true, false},  {u"DOG", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Engine::Utf8::FromUtf16(c.word));
        LevelGenerator::Words all{c.word};
        const LevelGenerator::Words used = c.afterCat ? LevelGenerator::Words{cat} : LevelGenerator::Words{};
        EXPECT_EQ(LevelGenerator::GetSuitableWord(all, used).has_value(), c.accepted);
        EXPECT_TRUE(all.empty());
    }
}

TEST_F(LevelGeneratorTest, SetsAreCheckedForVowelShareAndRepeats) {
    Parameters(11);
    const std::u16string cat = u"CAT", dog = u"DOG", dogs = u"DOGS", pine = u"PINE";
    struct Case {
        LevelGenerator::Words words;
        std::vector<char16_t> cards;
        bool suitable;
    };
    const Case cases[] = {
        {{}, {}, false},
        {{cat, dog}, {}, false},                  // 2 of 6 is below 0.35
        {{cat, dogs, pine}, {}, true},            // 4 of 11
        {{cat, dogs, pine}, {u'*', u'*'}, true},  // random cards do not count
        {{cat, dogs, pine}, {u'A'}, false},       // a second A takes 2 of 12
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelGenerator::IsItSuitableParameters(c.words, c.cards), c.suitable);

    auto everyCard = Parameters(11);
    everyCard.generateOnlyRandomCardsFlag = false;
    LevelGenerator::GeneratorData = everyCard;
    EXPECT_FALSE(LevelGenerator::IsItSuitableParameters({cat, dogs, pine}, {u'*', u'*'}));
}

TEST_F(LevelGeneratorTest, WordsSortByScoreThenLongerFirst) {
    // COB scores 7, SAND and DOG 5.
    std::vector<std::u16string> words{u"DOG", u"COB", u"SAND"};
    std::stable_sort(words.begin(), words.end(),
                     [](const auto& x, const auto& y) { return LevelGenerator::CompareWords(x, y); });
    EXPECT_EQ(words, (std::vector<std::u16string>{u"SAND", u"DOG", u"COB"}));
    EXPECT_TRUE(LevelGenerator::CompareWords(u"", u"A"));
    EXPECT_FALSE(LevelGenerator::CompareWords(u"A", u""));
}

TEST_F(LevelGeneratorTest, GeneratedLevelsPlayInOrderAndClearTheField) {
    for (int seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        Engine::Random::InitState(static_cast<std::uint32_t>(seed));
        Load(Pyramid(6, 3, 2), 7);
        auto data = Parameters(field->LevelData().GetRandomLettersCount());
        const auto result = LevelGenerator::GenerateLevel(*field, data);
        EXPECT_EQ(result.levelData.level, 7);
        int letters = 0;
        for (const auto& word : result.words) {
            letters += static_cast<int>(Engine::Utf8::ToUtf16(word).size());
            EXPECT_TRUE(Cfg::dictionary->CommonWords().Contains(word)) << word;
        }
        EXPECT_EQ(letters, 30);
        EXPECT_EQ(result.GetLettersCount(), 30);
        for (ModelCard* card : field->Cards())
            EXPECT_FALSE(card->SkipAnimationFlag);
        ExpectPlayableInOrder(result.levelData);
    }
}

TEST_F(LevelGeneratorTest, FixedCardsCountAsPlayedFirst) {
    // Two fixed cards lie on the four random ones.
    std::vector<Scheme::CardData> cards = Pyramid(4, 1, 1);
    for (auto card : Pyramid(4, 1, 1, u'E'))
        if (card.x % 4 == 0)
            cards.push_back(Card(card.x + 1, card.y, 1, u'E'));
    Load(cards);
    ASSERT_EQ(field->LevelData().GetRandomLettersCount(), 4);
    auto data = Parameters(4);
    const auto result = LevelGenerator::GenerateLevel(*field, data);
    ASSERT_EQ(result.levelData.cards->size(), 6u);
    EXPECT_EQ((*result.levelData.cards)[0].letter, u'E');
    EXPECT_EQ((*result.levelData.cards)[1].letter, u'E');
    ExpectPlayableInOrder(result.levelData);
}

TEST_F(LevelGeneratorTest, GenerateLevelsRunsOnTheSameLevelAndSignalsOnceMore) {
    int signals = 0;
    LevelGenerator::OnLevelGenerated.Add(Engine::Action([&] { ++signals; }));
    Load(Pyramid(4, 2, 2, u'A'));
    auto data = Parameters(14);
    EXPECT_TRUE(LevelGenerator::GenerateLevels(*field, data, 10).empty());
    EXPECT_EQ(signals, 0);

    Load(Pyramid(4, 2, 2));
    const auto results = LevelGenerator::GenerateLevels(*field, data, 10);
    EXPECT_EQ(results.size(), 10u);
    EXPECT_EQ(signals, 11);
    EXPECT_EQ(field->LevelData().GetRandomLettersCount(), 14);
    LevelGenerator::OnLevelGenerated.RemoveAll();
}

TEST_F(LevelGeneratorTest, ParametersWithoutAnAnswerStillEndWithALevel) {
    struct Case {
        const char* name;
        std::vector<Scheme::CardData> cards;
        void (*change)(LevelGeneratorData&);
    };
    const Case cases[] = {
        {"one random card", {Card(0, 0, 0, u'*')}, [](LevelGeneratorData&) {}},
        {"no positive weight", Pyramid(5, 1, 2),
         [](LevelGeneratorData& data) {
             for (auto& weight : data.wordLengthWeights)
                 weight.second = 0;
         }},
        {"no word of the only length", Pyramid(5, 1, 2),
         [](LevelGeneratorData& data) {
             data.wordLengthWeights = {{30, 1}, {2, 0}, {3, 0}};
         }},
        {"vowel share out of reach", Pyramid(5, 1, 2),
         [](LevelGeneratorData& data) {
             data.minVowelsRate = 0.95f;
             data.maxVowelsRate = 1.0f;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.cards);
        auto data = Parameters(field->LevelData().GetRandomLettersCount());
        c.change(data);
        const auto result = LevelGenerator::GenerateLevel(*field, data);
        EXPECT_TRUE(result.outboundParameter);
        ExpectPlayableInOrder(result.levelData);
    }
}

}  // namespace
}  // namespace Game::Testing

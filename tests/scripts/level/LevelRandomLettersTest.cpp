/*
 * Draws letters under a run of fixed seeds, so that the outcome repeats from run to run. The first
 * test calls the two weighted draws directly and gathers the results in sets, which shows which
 * letters can come up but not how often. The second goes through GetLevelRandomLetters, which
 * works out from a level's cards how many letters to draw and whether a vowel is needed.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/Random.h"
#include "scripts/level/LevelRandomLetters.h"
#include "tests/scripts/level/GeneratorFixture.h"

namespace Game::Testing {
namespace {

Scheme::LetterProbabilityData Group(std::int32_t weighting, const char* letters) {
    Scheme::LetterProbabilityData group;
    group.weighting = weighting;
    group.letters = letters;
    return group;
}

class LevelRandomLettersTest : public GeneratorFixture {};

TEST_F(LevelRandomLettersTest, WeightedDrawsByGroupAndByLetter) {
    const LevelRandomLetters::Groups weighted{Group(0, "A"), Group(5, "B")};
    std::set<char16_t> byGroup, byLetter;
    // InitState reseeds the shared generator, and the draws in one pass continue the same
    // sequence.
    for (int seed = 0; seed < 200; ++seed) {
        Engine::Random::InitState(static_cast<std::uint32_t>(seed));
        byGroup.insert(LevelRandomLetters::GetLetterByWeightingFromGroup(weighted, u"")->letter);
        byLetter.insert(LevelRandomLetters::GetLetterByWeightingFromAnyLetters(weighted, u"")->letter);
        // The third argument lists letters to leave out. With A excluded from "ab", B remains
        // whatever the seed, and it comes back in upper case.
        EXPECT_EQ(LevelRandomLetters::GetLetterByWeightingFromGroup({Group(3, "ab")}, u"A")->letter, u'B');
    }
    // A draw of 0 lands on the leading group of weight 0; by letter it is never drawn.
    EXPECT_EQ(byGroup, (std::set<char16_t>{u'A', u'B'}));
    EXPECT_EQ(byLetter, (std::set<char16_t>{u'B'}));
    // With no groups, or no weight to draw by letter, the result is empty instead of a default
    // letter.
    EXPECT_FALSE(LevelRandomLetters::GetLetterByWeightingFromGroup({}, u""));
    EXPECT_FALSE(LevelRandomLetters::GetLetterByWeightingFromAnyLetters({Group(0, "A")}, u""));
    EXPECT_EQ(LevelRandomLetters::GetLetterByWeightingFromGroup({Group(1, "K")}, u"")->score,
              Cfg::alphabet->GetLetterScore(u'K'));
}

TEST_F(LevelRandomLettersTest, ALevelGetsOneLetterPerRandomCardWithAVowelLastWhenOneIsNeeded) {
    Scheme::LevelData level;
    level.cards = std::vector<Scheme::CardData>{Card(0, 0, 0, u'*')};
    EXPECT_EQ(LevelRandomLetters::GetLevelRandomLetters(level).size(), 1u);

    // Ten consonants and five random cards: vowels are needed, and the first drawn ends up last.
    level.cards = Pyramid(10, 1, 1, u'T');
    for (int i = 0; i < 5; ++i)
        level.cards->push_back(Card(i, 4, 0, u'*'));
    for (int seed = 0; seed < 50; ++seed) {
        Engine::Random::InitState(static_cast<std::uint32_t>(seed));
        const std::u16string letters = LevelRandomLetters::GetLevelRandomLetters(level);
        ASSERT_EQ(letters.size(), 5u);
        EXPECT_TRUE(Cfg::alphabet->IsItVowel(letters.back()));
    }
}

}  // namespace
}  // namespace Game::Testing

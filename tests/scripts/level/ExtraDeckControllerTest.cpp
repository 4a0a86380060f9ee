/*
 * Checks how the deck picks a letter, from the bare weighted draw up through the vowel balance and
 * the assistance to the search for useful letters. The lower steps serve as fallbacks for the
 * upper ones: assistance that finds nothing ends in the plain weighted draw. Chance is pinned down
 * either by a script of answers or by fixed seeds, so results repeat. Configuration, dictionary
 * and alphabet are global; the fixture loads English before a test and resets them after it, and
 * tests alter them in between.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/RandomGenerator.h"
#include "scripts/level/ExtraDeckController.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/UsefulLetters.h"
#include "scripts/scheme/ExtraDeckData.h"
#include "tests/scripts/level/DeckRacks.h"
#include "tests/scripts/level/GeneratorFixture.h"
#include "tests/scripts/level/UsefulLettersByDefinition.h"
#include "tests/support/ScriptedRandom.h"

namespace Game::Testing {
namespace {

using Groups = std::vector<Scheme::LetterProbabilityData>;
using TestSupport::ScriptedRandom;

Scheme::LetterProbabilityData Group(std::int32_t weighting, const char* letters) {
    return {weighting, letters};
}

class ExtraDeckControllerTest : public GeneratorFixture {
protected:
    // Writes to the shared configuration, so the type holds for the following draws until it is
    // set again or the fixture resets the configuration.
    static void SetWeightType(Scheme::ExtraDeckAlgorithmWeightType type) {
        Cfg::extraDeck->extraDeckAlgorithmWeightType = type;
    }
};

TEST_F(ExtraDeckControllerTest, WeightedDrawsTakeTheScriptedNumbersInOrder) {
    using Type = Scheme::ExtraDeckAlgorithmWeightType;
    struct Case {
        const char* name;
        Type type;
        Groups groups;
        std::u16string excluded;
        // The random numbers in the order the draw must ask for them.
        std::initializer_list<ScriptedRandom::Answer> script;
        // Empty when the draw must give no letter.
        std::optional<char16_t> letter;
    };
    // By group, a draw takes two numbers: one against the sum of the weights, then an index among
    // the letters left in that group. In "emptied group draws again", 0 lands on "A", which has no
    // letter left and takes no index; 4 then falls in the remaining weight of 5, on "KT", and
    // index 1 is T. By letter, one number decides.
    const Case cases[] = {
        // r = 0 lands on a leading group of weight 0 by group, never by letter.
        {"zero weight by group", Type::fromGroup, {Group(0, "A"), Group(5, "B")}, u"", {0, 0}, u'A'},
        {"zero weight by letter", Type::fromAnyLetters, {Group(0, "A"), Group(5, "B")}, u"", {0}, u'B'},
        {"upper-cased, the excluded left out", Type::fromGroup, {Group(3, "ab")}, u"A", {2, 0}, u'B'},
        {"by letter, a letter in two groups",
         Type::fromAnyLetters,
         {Group(1, "ab"), Group(2, "b")},
         u"",
         {3},
         u'B'},
        // A group emptied by the exclusions draws again among the others.
        {"emptied group draws again",
         Type::fromGroup,
         {Group(5, "A"), Group(5, "KT")},
         u"A",
         {0, 4, 1},
         u'T'},
        {"every group emptied", Type::fromGroup, {Group(5, "A"), Group(5, "a")}, u"A", {0, 0}, std::nullopt},
        {"no groups", Type::fromGroup, {}, u"", {}, std::nullopt},
        {"all weights 0 by letter", Type::fromAnyLetters, {Group(0, "A")}, u"", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetWeightType(c.type);
        // The draw is not handed a random source, so the script must be in place before the call.
        ScriptedRandom script(c.script);
        const auto letter = LevelController::GetLetterByWeighting(c.groups, c.excluded);
        EXPECT_EQ(letter ? std::optional<char16_t>(letter->letter) : std::nullopt, c.letter);
        if (letter) {
            // Groups carry weights but no scores; the score has to come from the alphabet.
            EXPECT_EQ(letter->score, Cfg::alphabet->GetLetterScore(letter->letter));
        }
        // A number left over would mean that the draw took fewer steps than the case describes,
        // even if the letter is right.
        EXPECT_EQ(script.Left(), 0u);
    }
}

TEST_F(ExtraDeckControllerTest, TheVowelShareOfTheActiveLettersPicksTheKindOfLetter) {
    Scheme::DeckAlgorithmData algorithm;
    algorithm.id = "random_all";
    algorithm.lettersEn = Groups{Group(1, "ae"), Group(1, "kt"), Group(1, "ab")};
    struct Case {
        const char16_t* active;
        bool vowel;
    };
    // The vowel shares are 0 of 3, 2 of 4, none to judge, and 1 of 5. The low shares 0 and 0.2
    // call for a vowel, 0.5 calls for a consonant, and an empty set counts as needing a consonant.
    for (const Case& c : {Case{u"KTR", true}, Case{u"AEKT", false}, Case{u"", false}, Case{u"AKTRS", true}}) {
        SCOPED_TRACE(Engine::Utf8::FromUtf16(c.active));
        // The letter may differ from seed to seed, but its kind must not, so several seeds are
        // tried.
        for (int seed = 0; seed < 20; ++seed) {
            Engine::Random::InitState(static_cast<std::uint32_t>(seed));
            const auto letter = ExtraDeckController::GetLetterFromRandomAll(
                algorithm, c.active, u"", ExtraDeckController::RandomAllCoefficient);
            ASSERT_TRUE(letter);
            EXPECT_EQ(Cfg::alphabet->IsItVowel(letter->letter), c.vowel);
        }
    }
    // Excluded letters leave the groups before the kind is judged: without "b", "ab" is vowels only.
    std::vector<char16_t> seen;
    for (int seed = 0; seed < 40; ++seed) {
        Engine::Random::InitState(static_cast<std::uint32_t>(seed));
        seen.push_back(ExtraDeckController::GetLetterFromRandomAll(algorithm, u"KTR", u"B", 0.375f)->letter);
    }
    // KTR has no vowel, so a vowel is drawn; A can come from "ae" or from "ab" without its B. The
    // seeds are fixed, so whether A turns up in 40 draws does not vary between runs.
    EXPECT_NE(std::find(seen.begin(), seen.end(), u'A'), seen.end());
    EXPECT_EQ(std::count(seen.begin(), seen.end(), u'B'), 0);
}

TEST_F(ExtraDeckControllerTest, AssistanceCompletesTheBoardByChanceThenFindsAUsefulLetter) {
    // Two deck words, CAT and CAR, are one letter away from CA, so the possible answers are known
    // to be R and T.
    Cfg::dictionary.emplace("CAR\nCAT\nARC\n");
    Cfg::dictionary->InitExtraDeckDictionary("CAT\nCAR\n");
    Scheme::DeckAlgorithmData algorithm;
    algorithm.assistance = true;
    algorithm.assistancePlus = true;
    algorithm.assistancePlusChancesEn =
        std::vector<Scheme::DeckAlgorithmData::AssistanceChanceData>{{1, 0.5f}};
    algorithm.wordLengthRates = std::vector<Scheme::WordLengthRateData>{{3, 1}};
    // Z is in none of the words, so getting it shows that the plain weights were used.
    algorithm.lettersEn = Groups{Group(1, "Z")};
    {
        // The roll under the chance: the first alphabet letter making a deck word of the board.
        ScriptedRandom script{{0.5f}};
        // The roll equals the chance of 0.5 and still succeeds. Both R and T would complete CA; R
        // comes first in the alphabet.
        EXPECT_EQ(ExtraDeckController::GetAssistanceLetter(algorithm, u"CA", u"CA", u"", 5)->letter, u'R');
    }
    {
        // Over the chance: the useful letter. Only T weighs (R is excluded), yet by group r = 0
        // takes the first alphabet letter; by letter T is the only one with weight.
        ScriptedRandom script{{0.75f, 0, 0}};
        EXPECT_EQ(ExtraDeckController::GetAssistanceLetter(algorithm, u"CA", u"CA", u"R", 5)->letter, u'A');
        SetWeightType(Scheme::ExtraDeckAlgorithmWeightType::fromAnyLetters);
        // After the roll, a draw by letter takes one number, where the draw by group above took
        // two.
        script.Add({0.75f, 0});
        EXPECT_EQ(ExtraDeckController::GetAssistanceLetter(algorithm, u"CA", u"CA", u"R", 5)->letter, u'T');
        // Put back because the next block scripts two numbers, one for the group and one for the
        // letter.
        SetWeightType(Scheme::ExtraDeckAlgorithmWeightType::fromGroup);
    }
    {
        // Nothing within one letter: plain weights.
        ScriptedRandom script{{0, 0}};
        EXPECT_EQ(ExtraDeckController::GetAssistanceLetter(algorithm, u"", u"QQ", u"", 5)->letter, u'Z');
    }
}

TEST_F(ExtraDeckControllerTest, ShippedAlgorithmsAreFoundByIdAndTheFirstOfAnIdWins) {
    LoadLanguage("En");
    const auto* easy = ExtraDeckController::GetAlgorithm("assistance_easy");
    ASSERT_NE(easy, nullptr);
    EXPECT_EQ(easy, &Cfg::extraDeck->algorithms->front());
    // Ids are matched with regard to case.
    EXPECT_EQ(ExtraDeckController::GetAlgorithm("Assistance_easy"), nullptr);
    // Appending may move the vector's elements, which would leave easy dangling, so the last check
    // compares with the front as it is afterwards.
    Cfg::extraDeck->algorithms->push_back(*easy);
    EXPECT_EQ(ExtraDeckController::GetAlgorithm("assistance_easy"), &Cfg::extraDeck->algorithms->front());
}

TEST_F(ExtraDeckControllerTest, TheOnePassGivesTheGroupsOfTheWordByWordForm) {
    for (const char* language : {"En", "Ru"}) {
        SCOPED_TRACE(language);
        LoadLanguage(language);
        // Loading a language replaces the configuration, so references into it are taken anew
        // after the load.
        const auto& algorithm = *ExtraDeckController::GetAlgorithm("assistance_easy");
        // Every fifth deck word keeps the slow form quick; the racks come from the whole list.
        std::vector<std::string> sample;
        const WordList& deckWords = Cfg::dictionary->ExtraDeckWords();
        for (std::size_t i = 0; i < deckWords.Size(); i += 5)
            sample.emplace_back(deckWords.At(i));
        // Both forms must search this same sample, or their groups would differ for reasons other
        // than the algorithm.
        const WordList words(sample);
        Engine::RandomGenerator random(7);
        int withCandidates = 0;
        for (int i = 0; i < 1000; ++i) {
            const DeckRack field = RandomDeckRack(random, deckWords, *Cfg::alphabet);
            const auto fast =
                UsefulLetters::Groups(algorithm, words, *Cfg::alphabet, field.available, field.excluded);
            const auto slow = UsefulLettersByDefinition(algorithm, *Cfg::dictionary, words, *Cfg::alphabet,
                                                        field.available, field.excluded);
            // Compares two empty answers as equal too, which is why the racks with candidates are
            // counted below.
            ASSERT_EQ(fast, slow) << Engine::Utf8::FromUtf16(field.available) << " without "
                                  << Engine::Utf8::FromUtf16(field.excluded);
            withCandidates += fast ? 1 : 0;
        }
        // The racks reach words, so the comparison is not between two empty answers.
        EXPECT_GT(withCandidates, 600);
        // Without letters in play there is no word to reach, and the answer is empty rather than a
        // list of no groups.
        EXPECT_FALSE(UsefulLetters::Groups(algorithm, words, *Cfg::alphabet, u"", u""));
    }
}

}  // namespace
}  // namespace Game::Testing

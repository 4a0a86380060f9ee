// The indexed searches against the plain walks, on the shipped word lists and thousands of
// seeded random racks: same answers, same first match.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "libs/core/DefaultRNG.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/dictionary/DictionaryScan.h"
#include "scripts/dictionary/WordCase.h"

namespace {

using Game::DictionaryData;
using Game::DictionaryScan;
using VardixGames::Core::DefaultRNG;

// Reads one list from the folder in WC_ASSETS, or from "assets" under the working directory when
// that is not set. A file that cannot be opened gives an empty string, not an error.
std::string ReadShipped(const std::string& language, const std::string& list) {
    const char* assets = std::getenv("WC_ASSETS");
    std::ifstream file(std::string(assets ? assets : "assets") + "/Configs/Dictionary/" + language + "/" +
                       list + ".txt");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Loads one language's lists into both forms: the indexed dictionary under test and the plain
// scan, whose answers count as the right ones. The words and letters for the random cases come
// from the scan, so a loading mistake in the index cannot shape its own test data.
class ShippedLists : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        std::string language = GetParam();
        std::string main = ReadShipped(language, "dictionary");
        // Stops the test here when the list is missing: two empty dictionaries would agree on
        // everything, and AnyWord would have nothing to draw from.
        ASSERT_FALSE(main.empty()) << language;
        indexed = std::make_unique<DictionaryData>(main);
        scan = std::make_unique<DictionaryScan>(main);
        std::string deck = ReadShipped(language, "deckDictionary");
        indexed->InitExtraDeckDictionary(deck);
        scan->InitExtraDeckDictionary(deck);
        for (const std::u16string& word : scan->AllWords()) {
            words.push_back(Engine::Utf8::FromUtf16(word));
            for (char16_t unit : word) {
                units.insert(unit);
            }
        }
        // The set holds each unit once and in order, so a seed gives the same letters on every
        // run, and a rare letter is drawn as often as a common one.
        pool.assign(units.begin(), units.end());
        // Seeded anew for each test, so a failure comes back on the next run. One draw more or
        // less in a helper changes all the cases after it.
        rng = DefaultRNG::FromSeed(20240611);
    }

    // IntRange includes its upper end, hence the minus one: Below(3) gives 0, 1 or 2. The bound
    // must be at least 1.
    int Below(int bound) { return rng->IntRange(0, bound - 1); }
    const std::string& AnyWord() {
        return words[static_cast<std::size_t>(Below(static_cast<int>(words.size())))];
    }
    char16_t AnyLetter() { return pool[static_cast<std::size_t>(Below(static_cast<int>(pool.size())))]; }

    // A rack near a word: its letters shuffled, some dropped, some added, some starred, some
    // lower-cased; now and then letters that make nothing.
    std::u16string RackNear(const std::string& word) {
        std::u16string rack = Engine::Utf8::ToUtf16(word);
        // Shuffles from the back: each place is swapped with one at or before it, itself included,
        // so a letter may also stay where it is.
        for (std::size_t i = rack.size(); i > 1; --i) {
            std::swap(rack[i - 1], rack[static_cast<std::size_t>(Below(static_cast<int>(i)))]);
        }
        // Drops up to two letters from the end, which after the shuffle are random ones. With up
        // to four added below, a word of five letters gives a rack of three to nine.
        for (int drop = Below(3); drop > 0 && !rack.empty(); --drop) {
            rack.pop_back();
        }
        for (int add = Below(5); add > 0; --add) {
            rack.push_back(AnyLetter());
        }
        for (char16_t& unit : rack) {
            // Of the twelve rolls one makes a star and one a lower-case letter; the other ten
            // leave the unit as it is.
            int roll = Below(12);
            if (roll == 0) {
                unit = u'*';
            } else if (roll == 1) {
                unit = static_cast<char16_t>(Engine::Utf8::ToLower(static_cast<char32_t>(unit)));
            }
        }
        return rack;
    }

    std::unique_ptr<DictionaryData> indexed;
    std::unique_ptr<DictionaryScan> scan;
    std::vector<std::string> words;
    std::set<char16_t> units;
    std::vector<char16_t> pool;
    std::unique_ptr<DefaultRNG> rng;
};

TEST_P(ShippedLists, LoadTheSameWordsInTheSameOrder) {
    // The order counts as well as the words: searches below hand back the first match, which could
    // differ between two lists holding the same words in another order.
    ASSERT_EQ(indexed->AllWords().Words(), words);
    std::vector<std::string> deck;
    for (const std::u16string& word : scan->ExtraDeckWords()) {
        deck.push_back(Engine::Utf8::FromUtf16(word));
    }
    EXPECT_EQ(indexed->ExtraDeckWords().Words(), deck);
}

TEST_P(ShippedLists, IsItWordMatchesTheScan) {
    for (int round = 0; round < 1500; ++round) {
        std::u16string letters;
        switch (round % 4) {
            case 0:  // a word of the list with some letters starred
                letters = Engine::Utf8::ToUtf16(AnyWord());
                for (char16_t& unit : letters) {
                    // Each unit has a one in three chance of becoming a star, so a word may stay
                    // whole or turn into stars only.
                    unit = Below(3) == 0 ? u'*' : unit;
                }
                break;
            case 1:  // random letters with a star or two, mostly matching nothing
                // Two to nine units, each a star one time in four.
                for (int n = 2 + Below(8); n > 0; --n) {
                    letters.push_back(Below(4) == 0 ? u'*' : AnyLetter());
                }
                break;
            case 2:  // a word, or a word with one letter changed
                letters = Engine::Utf8::ToUtf16(AnyWord());
                if (Below(2) == 0) {
                    // The drawn letter may equal the one it replaces, so some of these are still
                    // the unchanged word.
                    letters[static_cast<std::size_t>(Below(static_cast<int>(letters.size())))] = AnyLetter();
                }
                break;
            default:  // stars only, or a lower-cased pattern
                letters = std::u16string(static_cast<std::size_t>(1 + Below(10)), u'*');
                // Half of these rounds swap the one to ten stars for a rack, whose units may be
                // lower-cased.
                if (Below(2) == 0) {
                    letters = RackNear(AnyWord());
                }
                break;
        }
        std::string text = Engine::Utf8::FromUtf16(letters);
        for (bool deckOnly : {false, true}) {
            // Both start empty on each pass, so the words are compared after a miss too, with
            // nothing left over from the pass before.
            std::string expectedWord;
            std::string actualWord;
            bool expected = scan->IsItWord(text, expectedWord, deckOnly);
            ASSERT_EQ(indexed->IsItWord(text, actualWord, deckOnly), expected) << text;
            ASSERT_EQ(actualWord, expectedWord) << text;
        }
    }
}

TEST_P(ShippedLists, CanMakeWordMatchesTheStepwiseRemoval) {
    const Game::WordList& list = indexed->AllWords();
    // A rack filled anew each round, as a search kept between calls does, answers as a new one.
    Game::WordList::Rack kept;
    for (int round = 0; round < 3000; ++round) {
        std::u16string rack = RackNear(AnyWord());
        Game::WordList::Rack counted = list.MakeRack(rack);
        // Filled from the same letters as the new rack above; anything left in it from an earlier
        // round would show up as a different answer.
        list.MakeRack(rack, kept);
        for (int probe = 0; probe < 8; ++probe) {
            std::size_t index = static_cast<std::size_t>(Below(static_cast<int>(list.Size())));
            // Gives -1, 0, 1 or 2, so a negative allowance is tried along with none and a few.
            int remainder = Below(4) - 1;
            bool expected = DictionaryScan::CanMakeWord(rack, list.Units(index), remainder);
            ASSERT_EQ(list.CanMake(counted, index, remainder), expected)
                << Engine::Utf8::FromUtf16(rack) << " / " << list.At(index) << " / " << remainder;
            ASSERT_EQ(list.CanMake(kept, index, remainder), expected) << Engine::Utf8::FromUtf16(rack);
            // The same question asked with plain UTF-8 text, without a prepared rack.
            ASSERT_EQ(DictionaryData::CanMakeWord(Engine::Utf8::FromUtf16(rack), list.At(index), remainder),
                      expected);
        }
    }
}

// The finder's scan: the runs of a first unit are OfLength filtered by that unit, with their letter
// sets; the first set a rack may hold is the first one MayHold passes, whatever the allowance.
TEST_P(ShippedLists, RunsAndTheLetterSetScanMatchTheWordByWordForms) {
    const Game::WordList& list = indexed->AllWords();
    for (int round = 0; round < 300; ++round) {
        const std::size_t length = static_cast<std::size_t>(2 + Below(8));
        // One time in eight the first unit is a star; the expected run is still built by the same
        // filter, and is empty when no word of this length begins with one.
        const char16_t first = Below(8) == 0 ? u'*' : Engine::Utf8::ToUtf16(AnyWord()).front();
        const std::vector<std::uint32_t>& ofLength = list.OfLength(length);
        const std::span<const std::uint64_t> masks = list.MasksOfLength(length);
        std::vector<std::uint32_t> expectedPlaces;
        std::vector<std::uint64_t> expectedMasks;
        // A place counts within the words of this length, and the masks run parallel to it. The
        // word's index in the whole list is ofLength[place].
        for (std::uint32_t place = 0; place < ofLength.size(); ++place) {
            if (list.Units(ofLength[place]).front() == first) {
                expectedPlaces.push_back(place);
                expectedMasks.push_back(masks[place]);
            }
        }
        const Game::WordList::Run run = list.RunStartingWith(length, first);
        ASSERT_EQ(std::vector<std::uint32_t>(run.places.begin(), run.places.end()), expectedPlaces);
        ASSERT_EQ(std::vector<std::uint64_t>(run.masks.begin(), run.masks.end()), expectedMasks);

        const Game::WordList::Rack rack = list.MakeRack(RackNear(AnyWord()));
        const int remainder = Below(5) - 1;
        // Starts 1 to 400 places apart keep the walk short. A start equal to the size is allowed
        // too: the tail is then empty and the answer must be 0.
        for (std::size_t from = 0; from <= masks.size(); from += 1 + static_cast<std::size_t>(Below(400))) {
            std::size_t expected = from;
            while (expected < masks.size() && !rack.MayHold(masks[expected], remainder))
                ++expected;
            // FirstMayHold counts from the start of the span it is given. With 1000 masks, a start
            // of 600 and the first fit at 650 it must return 50; with no fit it must return the
            // tail's length, 400.
            ASSERT_EQ(from + rack.FirstMayHold(masks.subspan(from), remainder), expected)
                << length << " / " << remainder << " / " << from;
        }
    }
}

TEST_P(ShippedLists, WholeListSearchesMatchTheScan) {
    for (int round = 0; round < 150; ++round) {
        std::string rack = Engine::Utf8::FromUtf16(RackNear(AnyWord()));
        ASSERT_EQ(indexed->GetWordsFromLetters(rack), scan->GetWordsFromLetters(rack)) << rack;

        std::u16string word = Engine::Utf8::ToUtf16(AnyWord());
        // Zero to three units, so an empty start is among the cases.
        std::u16string start = word.substr(0, static_cast<std::size_t>(Below(4)));
        // The check for an empty start comes first because Below needs a bound of at least 1. A
        // start that is not starred is lower-cased one time in four.
        if (!start.empty() && Below(3) == 0) {
            start[static_cast<std::size_t>(Below(static_cast<int>(start.size())))] = u'*';
        } else if (Below(4) == 0) {
            start = Game::WordCase::Lower(start);
        }
        // Drawn from a word of its own, so the start and these letters need not make anything
        // together.
        std::string next = Engine::Utf8::FromUtf16(RackNear(AnyWord()));
        std::string startText = Engine::Utf8::FromUtf16(start);
        std::string expectedWord;
        std::string actualWord;
        bool expected = scan->CanMakeAnyWord(startText, next, expectedWord);
        ASSERT_EQ(indexed->CanMakeAnyWord(startText, next, actualWord), expected) << startText << "+" << next;
        ASSERT_EQ(actualWord, expectedWord) << startText << "+" << next;
    }
}

TEST_P(ShippedLists, PairwiseTestsMatchTheScan) {
    for (int round = 0; round < 3000; ++round) {
        std::u16string a = Engine::Utf8::ToUtf16(AnyWord());
        // Even rounds build b from a's letters, so that matches come up often; odd rounds take an
        // unrelated word.
        std::u16string b =
            round % 2 == 0 ? RackNear(Engine::Utf8::FromUtf16(a)) : Engine::Utf8::ToUtf16(AnyWord());
        // Cut from b and not from a, so it may or may not begin the word it is tested against.
        std::u16string start = b.substr(0, static_cast<std::size_t>(Below(4)));
        std::string aText = Engine::Utf8::FromUtf16(a);
        std::string bText = Engine::Utf8::FromUtf16(b);
        std::string startText = Engine::Utf8::FromUtf16(start);
        // The indexed form takes UTF-8 text and the scan UTF-16, so both get the same values in
        // their own encoding.
        ASSERT_EQ(DictionaryData::CanMakeTargetWord(aText, bText), DictionaryScan::CanMakeTargetWord(a, b));
        ASSERT_EQ(DictionaryData::IsWordStartSame(startText, aText),
                  DictionaryScan::IsWordStartSame(start, a));
        ASSERT_EQ(DictionaryData::CanLettersBeWord(bText, aText), DictionaryScan::CanLettersBeWord(b, a));
    }
}

// The values are the folder names ReadShipped looks in, and each test above runs once for each. A
// language added here needs its own dictionary file that is not empty.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedLists, ::testing::Values("En", "Ru"));

}  // namespace

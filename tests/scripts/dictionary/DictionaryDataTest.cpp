// The word tests on small lists whose order decides the answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "scripts/dictionary/DictionaryData.h"

namespace {

using Game::DictionaryData;
using Game::WordList;

// COT comes before CAT and CUT, and the first two-letter word is GO.
const char* const kWords = "A\nCOT\nGO\nCAT\nCUT\nAT\nCART\nCOAT\nTACO\nДОМ\n";

struct WordCase {
    const char* letters;
    bool deckOnly;
    bool expected;
    const char* resultWord;
};

TEST(DictionaryData, IsItWordAnswersWithTheFirstMatchInListOrder) {
    DictionaryData dictionary(kWords);
    dictionary.InitExtraDeckDictionary("CUT\nTACO\nAT");
    const std::vector<WordCase> cases = {
        {"A", false, false, ""},      // a single letter, though the list holds it
        {"*", false, false, ""},      // a lone star
        {"**", false, true, "GO"},    // the first two-letter word
        {"C*T", false, true, "COT"},  // not CAT nor CUT: COT stands first
        {"CAT", false, true, "CAT"},  // exact
        {"cat", false, false, ""},    // membership is case-sensitive
        {"c*t", false, false, ""},    // and so is the wildcard match
        {"*A*O", false, true, "TACO"}, {"****", false, true, "CART"}, {"*****", false, false, ""},
        {"Д*М", false, true, "ДОМ"},   {"C*T", true, true, "CUT"},  // the extra-deck list has its own order
        {"COT", true, false, ""},      {"**", true, true, "AT"},      {"", false, false, ""},
    };
    for (const WordCase& c : cases) {
        std::string result = "stale";
        EXPECT_EQ(dictionary.IsItWord(c.letters, result, c.deckOnly), c.expected) << c.letters;
        EXPECT_EQ(result, c.resultWord) << c.letters;
    }
}

TEST(DictionaryData, AnUnsetExtraDeckListFallsBackToTheMainList) {
    DictionaryData dictionary(kWords);
    dictionary.InitExtraDeckDictionary("");
    dictionary.InitCommonDictionary("");
    std::string result;
    EXPECT_TRUE(dictionary.IsItWord("C*T", result, true));
    EXPECT_EQ(result, "COT");
    EXPECT_FALSE(dictionary.HasExtraDeckWords());
    EXPECT_EQ(&dictionary.ExtraDeckWords(), &dictionary.AllWords());
    EXPECT_EQ(&dictionary.CommonWords(), &dictionary.AllWords());
    dictionary.InitCommonDictionary("go\n");
    EXPECT_EQ(dictionary.CommonWords().Words(), std::vector<std::string>{"GO"});
}

TEST(DictionaryData, TheWildcardSearchInOneListTakesAnyLength) {
    std::string result;
    WordList words = WordList::FromText("A\nCAT");
    EXPECT_TRUE(DictionaryData::IsItWord("*", words, result));  // the two-letter rule is not here
    EXPECT_EQ(result, "A");
    EXPECT_FALSE(DictionaryData::IsItWord("", words, result));
    EXPECT_TRUE(DictionaryData::IsItWord("CAT", words, result));
}

struct MakeCase {
    const char* letters;
    const char* word;
    int remainderLimit;
    bool expected;
};

TEST(DictionaryData, CanMakeWordTakesLettersInAnyOrderWithStarsAsSpares) {
    const std::vector<MakeCase> cases = {
        {"AB*", "ABC", 0, true},
        {"*AB", "ABC", 0, true},
        {"A*B", "ABC", 0, true},
        {"AB", "ABC", 0, false},
        {"AB", "ABC", 1, true},
        {"A", "ABC", 1, false},
        {"abc", "CAB", 0, true},
        {"ABC", "cab", 0, true},
        {"ХЛЕБ", "хлеб", 0, true},
        {"XYZABC", "CAB", 0, true},  // surplus letters never hurt
        {"AAB", "ABA", 0, true},
        {"AB", "ABA", 0, false},
        {"AB*", "ABA", 0, true},
        {"**", "AB", 0, true},
        {"*", "AB", 0, false},
        {"", "AB", 5, false},  // empty letters build nothing, whatever the spare places
        {"A", "", 0, true},
        {"", "", 0, false},
        {"ABC", "ABC", -1, false},  // a negative spare count is never made up by surplus letters
        {"ABCD", "ABC", -1, false},
        {"ABC*", "ABC", -1, true},
    };
    for (const MakeCase& c : cases) {
        EXPECT_EQ(DictionaryData::CanMakeWord(c.letters, c.word, c.remainderLimit), c.expected)
            << c.letters << " / " << c.word << " / " << c.remainderLimit;
        // The indexed form, for a word of a list, answers the same.
        WordList list(std::vector<std::string>{c.word});
        EXPECT_EQ(list.CanMake(list.MakeRack(Engine::Utf8::ToUtf16(c.letters)), 0, c.remainderLimit),
                  c.expected)
            << "indexed: " << c.letters << " / " << c.word;
    }
}

struct StartCase {
    const char* start;
    const char* word;
    bool expected;
};

TEST(DictionaryData, IsWordStartSameIgnoresCaseOnlyWithoutAStar) {
    const std::vector<StartCase> cases = {
        {"", "CAT", true},    {"ca", "CAT", true}, {"CA", "cat", true},  {"C*", "cat", false},
        {"C*", "CAT", true},  {"*A", "CAT", true}, {"*a", "CAT", false}, {"CATS", "CAT", false},
        {"CO", "CAT", false}, {"ко", "КОТ", true}, {"CAT", "CAT", true},
    };
    for (const StartCase& c : cases) {
        EXPECT_EQ(DictionaryData::IsWordStartSame(c.start, c.word), c.expected) << c.start << " / " << c.word;
    }
}

TEST(DictionaryData, CanMakeTargetWordCountsEveryLetterExactly) {
    const std::vector<StartCase> cases = {
        {"ALL", "LAX", false}, {"ALL", "LAL", true}, {"ALL", "XLALX", true}, {"ALL", "all", false},
        {"ALL", "AL*", false}, {"ALL", "", false},   {"", "A", true},        {"КОТ", "ТОК", true},
    };
    for (const StartCase& c : cases) {
        EXPECT_EQ(DictionaryData::CanMakeTargetWord(c.start, c.word), c.expected)
            << c.start << " / " << c.word;
    }
}

TEST(DictionaryData, CanMakeAnyWordFindsTheFirstBuildableWordWithThatStart) {
    DictionaryData dictionary(kWords);
    struct AnyCase {
        const char* start;
        const char* next;
        bool expected;
        const char* word;
    };
    const std::vector<AnyCase> cases = {
        {"", "", false, ""},        {"", "TOC", true, "COT"},  // in list order, not the order of the letters
        {"ca", "t", true, "CAT"},                              // the start ignores case
        {"C", "RTA", true, "CAT"},                             // CAT stands before CART
        {"CAR", "T", true, "CART"}, {"T", "CAO", true, "TACO"}, {"", "A", true, "A"},
        {"C*", "T", true, "COT"},  // the star is any letter of the start and a spare letter
        {"c*", "T", false, ""},    // with a star the start is case-sensitive
        {"Q", "UIZ", false, ""},
    };
    for (const AnyCase& c : cases) {
        std::string result = "stale";
        EXPECT_EQ(dictionary.CanMakeAnyWord(c.start, c.next, result), c.expected) << c.start << "+" << c.next;
        EXPECT_EQ(result, c.word) << c.start << "+" << c.next;
    }
}

TEST(DictionaryData, GetWordsFromLettersKeepsListOrder) {
    DictionaryData dictionary(kWords);
    EXPECT_EQ(dictionary.GetWordsFromLetters("TCAO"),
              (std::vector<std::string>{"A", "COT", "CAT", "AT", "COAT", "TACO"}));
    EXPECT_TRUE(dictionary.GetWordsFromLetters("").empty());
    WordList within(std::vector<std::string>{"TACO", "AT", "GO"});
    EXPECT_EQ(dictionary.GetWordsFromLetters("ta*", &within), (std::vector<std::string>{"AT"}));
}

}  // namespace

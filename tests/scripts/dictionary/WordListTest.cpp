// Reading word files: line ends, empty lines, case, repeats; and the indexes a list keeps.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "scripts/dictionary/DictionaryScan.h"
#include "scripts/dictionary/WordList.h"

namespace {

using Game::DictionaryScan;
using Game::WordList;

// Checks how text becomes a list of distinct, upper-cased words, and how lookups by word, length
// and first unit lead back to places in it. One table of texts goes through both
// WordList::FromText and DictionaryScan::ReadWords, which must agree on the words and their order.
// Later tests also build lists straight from a vector, where case is kept. Expected places are
// zero-based and depend on the order of the words in each literal.
struct FileCase {
    const char* name;
    std::string text;
    std::vector<std::string> words;
};

TEST(WordList, ReadsOneWordPerLineInFileOrder) {
    const std::vector<FileCase> cases = {
        {"unix line ends", "CAT\nDOG\n", {"CAT", "DOG"}},
        {"windows line ends", "CAT\r\nDOG\r\n", {"CAT", "DOG"}},
        {"both in one file", "CAT\r\nDOG\nEMU\r\nFOX", {"CAT", "DOG", "EMU", "FOX"}},
        {"empty lines skipped", "\n\r\nCAT\n\n\r\n\r\nDOG\n\n", {"CAT", "DOG"}},
        {"repeats kept at their first place", "DOG\nCAT\nDOG\r\nCAT\nEMU", {"DOG", "CAT", "EMU"}},
        {"upper-cased", "cat\nDog\nкот\nЁж", {"CAT", "DOG", "КОТ", "ЁЖ"}},
        {"repeats found after upper-casing", "cat\nCAT\nCat", {"CAT"}},
        {"no trimming", " CAT\nCAT \nCAT", {" CAT", "CAT ", "CAT"}},
        {"a last line without its end", "CAT\nDOG\r", {"CAT", "DOG\r"}},
        {"nothing", "", {}},
    };
    for (const FileCase& c : cases) {
        WordList list = WordList::FromText(c.text);
        EXPECT_EQ(list.Words(), c.words) << c.name;
        std::vector<std::string> scanned;
        // ReadWords hands out UTF-16 words, so each is turned back into UTF-8 to be held against
        // the same expected list.
        for (const std::u16string& word : DictionaryScan::ReadWords(c.text)) {
            scanned.push_back(Engine::Utf8::FromUtf16(word));
        }
        EXPECT_EQ(scanned, c.words) << c.name;
        // Places count only the words kept: with DOG, CAT, DOG, CAT, EMU in the text, EMU is at 2,
        // not 4.
        for (std::size_t i = 0; i < list.Size(); ++i) {
            EXPECT_TRUE(list.Contains(c.words[i])) << c.name;
            EXPECT_EQ(list.IndexOf(c.words[i]), i) << c.name;
        }
    }
}

TEST(WordList, LengthsAreCountedInUtf16Units) {
    // КОТ is six bytes in UTF-8 but three UTF-16 units, so it shares length 3 with CAT.
    WordList list = WordList::FromText("КОТ\nCAT\nКОШКА\nA\nAB");
    EXPECT_EQ(list.OfLength(3), (std::vector<std::uint32_t>{0, 1}));
    EXPECT_EQ(list.OfLength(5), (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(list.OfLength(1), (std::vector<std::uint32_t>{3}));
    EXPECT_TRUE(list.OfLength(4).empty());
    // A length past MaxLength(), here 40 against 5, must give an empty result just as the gap at 4
    // does.
    EXPECT_TRUE(list.OfLength(40).empty());
    EXPECT_EQ(list.MaxLength(), 5u);
}

TEST(WordList, KeepsEveryWordOfAManyThousandWordList) {
    std::string text;
    std::vector<std::string> expected;
    for (int i = 0; i < 20000; ++i) {
        // 7919 and 20000 share no factor, so the numbers 0 to 19999 each come up once, scattered:
        // 0, 7919, 15838, 3757 and so on.
        std::string word = "W" + std::to_string(i * 7919 % 20000);
        text += word + (i % 3 == 0 ? "\r\n" : "\n");
        expected.push_back(word);
    }
    text += "W5\nW19999\n";  // repeats at the end
    WordList list = WordList::FromText(text);
    ASSERT_EQ(list.Words(), expected);
    for (std::size_t i = 0; i < expected.size(); i += 97) {
        EXPECT_EQ(list.IndexOf(expected[i]), i);
    }
    EXPECT_FALSE(list.Contains("W20000"));
    // Contains does not upper-case what it is asked for, so "w5" is missing although W5 is in the
    // list.
    EXPECT_FALSE(list.Contains("w5"));
}

TEST(WordList, GivenWordsKeepTheirCase) {
    WordList list(std::vector<std::string>{"cat", "CAT", "cat"});
    EXPECT_EQ(list.Words(), (std::vector<std::string>{"cat", "CAT"}));
}

TEST(WordList, RunsOfAFirstUnitKeepListOrderAndCarryTheirLetterSets) {
    const WordList list(std::vector<std::string>{"CAT", "DOG", "COT", "AB", "CAB", "ДОМ", "BA"});
    // Masks and run places are numbered among the words of one length, not in the whole list: CAB
    // is word 4 of the list but place 3 of the three-letter words.
    const auto masks = list.MasksOfLength(3);
    struct Case {
        std::size_t length;
        char16_t first;
        std::vector<std::uint32_t> places;
    };
    const Case cases[] = {
        {3, u'C', {0, 2, 3}}, {3, u'D', {1}}, {3, u'Д', {4}},
        {2, u'B', {1}},       {3, u'c', {}},  // first units are matched exactly
        {3, u'Z', {}},        {9, u'C', {}},  {0, u'C', {}},
    };
    for (const Case& c : cases) {
        const WordList::Run run = list.RunStartingWith(c.length, c.first);
        EXPECT_EQ(std::vector<std::uint32_t>(run.places.begin(), run.places.end()), c.places) << c.length;
        ASSERT_EQ(run.masks.size(), run.places.size());
        // Only the runs of length 3 can be compared, because masks holds the letter sets of that
        // length alone.
        for (std::size_t i = 0; c.length == 3 && i < run.places.size(); ++i)
            EXPECT_EQ(run.masks[i], masks[run.places[i]]);
    }
    // A letter set differs between words of other letters and is the same for anagrams.
    EXPECT_NE(masks[0], masks[1]);
    const auto two = list.MasksOfLength(2);
    EXPECT_EQ(two[0], two[1]);
}

}  // namespace

// The shipped alphabets and word lists: the format the dictionary loader expects, letters the
// alphabet can deal, and the words the scripted tutorials of the first levels spell.

#include <gtest/gtest.h>

#include <set>

#include "engine/base/Utf8.h"
#include "tests/assets/AssetFiles.h"
#include "tests/assets/ShippedAlphabet.h"

namespace {

struct Language {
    std::string folder;
    std::u32string vowels;
    std::vector<std::string> tutorialWords;
    std::string secondLevelEnding;  // the second level's word is the deck's open card and these
    // Offensive words with their inflected forms, and names, that the lists leave out; and ordinary
    // words that share their beginning or spelling, which stay.
    std::vector<std::string> leftOut;
    std::vector<std::string> kept;
};

const std::vector<Language> kLanguages = {
    {"En",
     U"AEIOU",
     {"DO", "DAY", "EGG", "FLIGHT"},
     "ET",
     {"SQUAW", "SQUAWS", "SPASTICS", "CHINKING", "SHAGGING", "MIDGETS", "SODOMY", "SODOMITES", "FAGOT",
      "SPUNK", "SPUNKIEST"},
     {"SQUAWK", "SHAGGY", "SPAT", "MIDGE", "FAGGED"}},
    {"Ru",
     U"АЕИОУЫЭЮЯ",
     {"ЮГ", "РИС", "СЫН", "ВОПРОС"},
     "ЕВ",
     {"МИНЕТ", "СВОЛОЧЬ", "ТВАРЬ", "ТВАРЮГА", "АЛЛАХ", "ВОЛГА", "РИГА"},
     {"МИНЕР", "ВОЛГАРЬ", "КЛИН", "ДАЛЬ", "ЛЕВ"}},
};

void PrintTo(const Language& language, std::ostream* out) {
    *out << language.folder;
}

class WordLists : public testing::TestWithParam<Language> {};

TEST_P(WordLists, AlphabetScoresEveryLetterOnceAndHasTheRandomLetter) {
    const Language& language = GetParam();
    const auto json = AssetFiles::LoadJson("Configs/Dictionary/" + language.folder + "/alphabet");
    ASSERT_TRUE(json.is_object());
    std::set<char32_t> letters;
    bool randomLetter = false;
    for (const auto& entry : json["letters"]) {
        const std::u32string letter = Engine::Utf8::Decode(entry["letter"].get<std::string>());
        ASSERT_EQ(letter.size(), 1u) << entry;
        EXPECT_TRUE(letters.insert(letter[0]).second) << entry << " is listed twice";
        if (letter[0] == U'*') {
            randomLetter = true;
            EXPECT_EQ(entry["score"], 0);
        } else {
            EXPECT_TRUE(Engine::Utf8::IsUpper(letter[0])) << entry;
            EXPECT_GT(entry["score"].get<int>(), 0) << entry;
        }
    }
    EXPECT_TRUE(randomLetter);
    EXPECT_EQ(Engine::Utf8::Decode(json["vowels"].get<std::string>()), language.vowels);
    for (char32_t vowel : language.vowels)
        EXPECT_TRUE(letters.count(vowel)) << Engine::Utf8::Encode(vowel);
}

TEST_P(WordLists, ListsAreOneUpperCaseWordPerLineWithinTheBoard) {
    const Language& language = GetParam();
    const ShippedAlphabet alphabet = ShippedAlphabet::Load(language.folder);
    for (const char* list : {"dictionary", "deckDictionary", "commonDictionary"}) {
        SCOPED_TRACE(list);
        const std::string text = AssetFiles::ReadText(AssetFiles::Root() / "Configs" / "Dictionary" /
                                                      language.folder / (std::string(list) + ".txt"));
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.find('\r'), std::string::npos) << "LF line ends only";
        EXPECT_EQ(text.back(), '\n');
        std::set<std::string> seen;
        int reported = 0;
        for (const std::string& word : alphabet.Words(list)) {
            const std::u32string letters = Engine::Utf8::Decode(word);
            bool fine = letters.size() >= 2 && letters.size() <= 9 && seen.insert(word).second;
            for (char32_t c : letters)
                fine = fine && alphabet.IsLetter(c);
            if (!fine && reported++ < 10) {
                ADD_FAILURE() << "bad or repeated word \"" << word << "\"";
            }
        }
        EXPECT_EQ(reported, 0);
    }
}

TEST_P(WordLists, SmallerListsAreSubsetsOfTheMainList) {
    const ShippedAlphabet alphabet = ShippedAlphabet::Load(GetParam().folder);
    const auto main = alphabet.Words("dictionary");
    const auto deck = alphabet.Words("deckDictionary");
    const std::set<std::string> mainWords(main.begin(), main.end());
    const std::set<std::string> deckWords(deck.begin(), deck.end());
    for (const std::string& word : deck)
        ASSERT_TRUE(mainWords.count(word)) << word;
    for (const std::string& word : alphabet.Words("commonDictionary"))
        ASSERT_TRUE(deckWords.count(word)) << word;
    EXPECT_LT(deck.size(), main.size());
}

TEST_P(WordLists, TutorialWordsAreWords) {
    const Language& language = GetParam();
    const auto main = ShippedAlphabet::Load(language.folder).Words("dictionary");
    const std::set<std::string> words(main.begin(), main.end());
    for (const std::string& word : language.tutorialWords)
        EXPECT_TRUE(words.count(word)) << word;
    bool secondLevelWord = false;
    for (const std::string& word : main) {
        const std::u32string letters = Engine::Utf8::Decode(word);
        secondLevelWord =
            secondLevelWord ||
            (letters.size() == 3 && Engine::Utf8::Encode(letters.substr(1)) == language.secondLevelEnding);
    }
    EXPECT_TRUE(secondLevelWord) << "no three-letter word ends in " << language.secondLevelEnding;
}

TEST_P(WordLists, OffensiveWordsAndNamesAreLeftOutButTheirNeighboursStay) {
    const Language& language = GetParam();
    const auto main = ShippedAlphabet::Load(language.folder).Words("dictionary");
    const std::set<std::string> words(main.begin(), main.end());
    for (const std::string& word : language.leftOut)
        EXPECT_FALSE(words.count(word)) << word;
    for (const std::string& word : language.kept)
        EXPECT_TRUE(words.count(word)) << word;
}

INSTANTIATE_TEST_SUITE_P(Languages, WordLists, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<Language>& info) { return info.param.folder; });

}  // namespace

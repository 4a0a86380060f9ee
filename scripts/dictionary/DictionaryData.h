#pragma once
// The word lists of one language and the word tests of the game. "*" stands for any letter; the
// searches answer with the first match in list order, which is the file's order. A search over
// the whole list costs about as much as one pass over the words of the lengths it can match.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scripts/dictionary/WordList.h"

namespace Game {

class DictionaryData {
public:
    static constexpr char AnyLetterSymbol = '*';

    // The main list from the text of its file (see WordList::FromText).
    explicit DictionaryData(std::string_view text);

    // The optional lists; an empty text leaves the list unset, and its users fall back to the
    // main list.
    void InitExtraDeckDictionary(std::string_view text);
    void InitCommonDictionary(std::string_view text);

    const WordList& AllWords() const { return allWords_; }
    // AllWordsByLength is AllWords().OfLength(length).
    const WordList& ExtraDeckWords() const { return extraDeckWords_ ? *extraDeckWords_ : allWords_; }
    const WordList& CommonWords() const { return commonWords_ ? *commonWords_ : allWords_; }
    bool HasExtraDeckWords() const { return extraDeckWords_.has_value(); }
    bool HasCommonWords() const { return commonWords_.has_value(); }

    // Whether the letters (two or more) spell a word of the main list, or of the extra-deck
    // list when asked and set: exactly, or with "*" as any letter. `resultWord` is the word
    // matched, empty when there is none.
    bool IsItWord(std::string_view letters, std::string& resultWord,
                  bool useOnlyExtraDeckWords = false) const;
    // The first word of `words` that the letters spell with "*" as any letter.
    static bool IsItWord(std::string_view letters, const WordList& words, std::string& resultWord);

    // Same length, and each position "*" in the letters or the same unit (case-sensitive).
    static bool CanLettersBeWord(std::string_view letters, std::string_view word);
    // An empty sequence always; without "*" a prefix ignoring case; with "*" every other
    // position equal (case-sensitive).
    static bool IsWordStartSame(std::string_view startSequence, std::string_view word);
    // Whether the word can be built from the letters taken in any order (case ignored), each "*"
    // and each of the `remainderLimit` spare places standing for one missing letter. Empty
    // letters build nothing.
    static bool CanMakeWord(std::string_view letters, std::string_view word, std::int32_t remainderLimit = 0);
    // The first word of the main list that starts like `startSequence` and can be built from
    // `startSequence` followed by `nextLetters`.
    bool CanMakeAnyWord(std::string_view startSequence, std::string_view nextLetters,
                        std::string& wordResult) const;
    // Every word of `searchWords` (the main list when null) the letters can build, in order.
    std::vector<std::string> GetWordsFromLetters(std::string_view letters,
                                                 const WordList* searchWords = nullptr) const;
    // Whether the word can be built from the letters exactly (case-sensitive, no wildcard).
    static bool CanMakeTargetWord(std::string_view word, std::string_view letters);

private:
    WordList allWords_;
    std::optional<WordList> extraDeckWords_;
    std::optional<WordList> commonWords_;
};

}  // namespace Game

#pragma once
// The word tests done the plain way: each search walks its list in order and checks every word
// step by step. It answers exactly as DictionaryData does; tests and benchmarks hold the indexed
// form against it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

class DictionaryScan {
public:
    using Words = std::vector<std::u16string>;

    explicit DictionaryScan(std::string_view text);
    void InitExtraDeckDictionary(std::string_view text);
    void InitCommonDictionary(std::string_view text);

    // The words of a file: split at "\r\n" or "\n", empty lines skipped, upper-cased, first kept.
    static Words ReadWords(std::string_view text);

    const Words& AllWords() const { return allWords_; }
    const Words& ExtraDeckWords() const { return extraDeckWords_ ? *extraDeckWords_ : allWords_; }
    const Words& CommonWords() const { return commonWords_ ? *commonWords_ : allWords_; }

    bool IsItWord(std::string_view letters, std::string& resultWord,
                  bool useOnlyExtraDeckWords = false) const;
    static bool IsItWord(std::u16string_view letters, const Words& words, std::string& resultWord);
    static bool CanLettersBeWord(std::u16string_view letters, std::u16string_view word);
    static bool IsWordStartSame(std::u16string_view startSequence, std::u16string_view word);
    static bool CanMakeWord(std::u16string_view letters, std::u16string_view word,
                            std::int32_t remainderLimit = 0);
    bool CanMakeAnyWord(std::string_view startSequence, std::string_view nextLetters,
                        std::string& wordResult) const;
    std::vector<std::string> GetWordsFromLetters(std::string_view letters,
                                                 const Words* searchWords = nullptr) const;
    static bool CanMakeTargetWord(std::u16string_view word, std::u16string_view letters);

private:
    Words allWords_;
    std::optional<Words> extraDeckWords_;
    std::optional<Words> commonWords_;
};

}  // namespace Game

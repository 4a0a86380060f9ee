/*
 * Answers the game's word questions on UTF-8 text by converting it to UTF-16 and comparing unit by
 * unit. Searches over a list go through WordList, by lookup, by pattern or by a prepared rack of
 * letters, while the static tests compare one word with one set of letters. The optional lists
 * fall back to the main one through their getters. Methods with a result string clear it first and
 * fill it only on success.
 */
#include "scripts/dictionary/DictionaryData.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "scripts/dictionary/WordCase.h"

namespace Game {

namespace {

// Assigning this result also replaces an earlier list, so a later call with empty text brings the
// fallback back.
std::optional<WordList> OptionalList(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    return WordList::FromText(text);
}

// The units of the letters that are no "*", and the number of "*", case ignored.
struct FoldedLetters {
    std::u16string letters;
    std::int64_t stars = 0;
};

// Splits the letters into wildcards, which are only counted, and real letters, which are
// lower-cased and sorted so that CanMakeWord can merge them with a sorted word.
FoldedLetters FoldForBuilding(std::u16string_view text) {
    FoldedLetters folded;
    for (char16_t unit : text) {
        char16_t lower = WordCase::Lower(unit);
        if (lower == u'*') {
            ++folded.stars;
        } else {
            folded.letters.push_back(lower);
        }
    }
    std::sort(folded.letters.begin(), folded.letters.end());
    return folded;
}

}  // namespace

DictionaryData::DictionaryData(std::string_view text) : allWords_(WordList::FromText(text)) {}

void DictionaryData::InitExtraDeckDictionary(std::string_view text) {
    extraDeckWords_ = OptionalList(text);
}

void DictionaryData::InitCommonDictionary(std::string_view text) {
    commonWords_ = OptionalList(text);
}

bool DictionaryData::IsItWord(std::string_view letters, std::string& resultWord,
                              bool useOnlyExtraDeckWords) const {
    // Cleared before `letters` is read, so `letters` must not be a view into `resultWord`.
    resultWord.clear();
    // Five bytes or more always hold two characters or more.
    if (letters.size() <= 4 && Engine::Utf8::Utf16Length(letters) < 2) {
        return false;
    }
    const WordList& words = useOnlyExtraDeckWords ? ExtraDeckWords() : allWords_;
    // A wildcard needs a pattern search, and the result is then the word from the list; without
    // one an exact lookup is enough, and the result is the input itself.
    if (letters.find(AnyLetterSymbol) != std::string_view::npos) {
        return IsItWord(letters, words, resultWord);
    }
    if (!words.Contains(letters)) {
        return false;
    }
    resultWord.assign(letters);
    return true;
}

bool DictionaryData::IsItWord(std::string_view letters, const WordList& words, std::string& resultWord) {
    resultWord.clear();
    std::optional<std::size_t> match = words.FindPattern(Engine::Utf8::ToUtf16(letters));
    if (!match) {
        return false;
    }
    resultWord = words.At(*match);
    return true;
}

bool DictionaryData::CanLettersBeWord(std::string_view letters, std::string_view word) {
    std::u16string pattern = Engine::Utf8::ToUtf16(letters);
    std::u16string units = Engine::Utf8::ToUtf16(word);
    // Lengths are compared in UTF-16 units, not bytes, and equal lengths keep the indexing below
    // in range. "C*T" fits "CAT", but "c*t" does not.
    if (pattern.size() != units.size()) {
        return false;
    }
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != u'*' && pattern[i] != units[i]) {
            return false;
        }
    }
    return true;
}

bool DictionaryData::IsWordStartSame(std::string_view startSequence, std::string_view word) {
    if (startSequence.empty()) {
        return true;
    }
    std::u16string start = Engine::Utf8::ToUtf16(startSequence);
    std::u16string units = Engine::Utf8::ToUtf16(word);
    if (units.size() < start.size()) {
        return false;
    }
    // A single "*" switches the whole comparison to exact case: "ca" starts "CAT", but "c*" does
    // not, because 'c' differs from 'C'.
    const bool wild = start.find(u'*') != std::u16string::npos;
    for (std::size_t i = 0; i < start.size(); ++i) {
        if (wild ? start[i] != u'*' && start[i] != units[i]
                 : WordCase::Upper(start[i]) != WordCase::Upper(units[i])) {
            return false;
        }
    }
    return true;
}

bool DictionaryData::CanMakeWord(std::string_view letters, std::string_view word,
                                 std::int32_t remainderLimit) {
    std::u16string letterUnits = Engine::Utf8::ToUtf16(letters);
    std::u16string wordUnits = Engine::Utf8::ToUtf16(word);
    const std::int64_t length = static_cast<std::int64_t>(letterUnits.size());
    // Rejects on length before any sorting: even if every letter and spare place were used, the
    // word would be too long. The sum is done in 64 bits, so a large limit cannot overflow.
    if (remainderLimit + length < static_cast<std::int64_t>(wordUnits.size()) || length == 0) {
        return false;
    }
    FoldedLetters have = FoldForBuilding(letterUnits);
    std::u16string need = WordCase::Lower(wordUnits);
    std::sort(need.begin(), need.end());
    // Letters of the word that the letters do not cover, counted with repeats.
    std::int64_t missing = 0;
    std::size_t h = 0;
    // Merges the two sorted sequences, and each letter is used at most once. For "cat*" and
    // "coat", a, c and t are matched and o is missing; one missing letter against one star gives
    // true.
    for (char16_t unit : need) {
        // Skips letters the word does not need; surplus letters are allowed.
        while (h < have.letters.size() && have.letters[h] < unit) {
            ++h;
        }
        if (h < have.letters.size() && have.letters[h] == unit) {
            ++h;
        } else {
            ++missing;
        }
    }
    return missing <= remainderLimit + have.stars;
}

bool DictionaryData::CanMakeAnyWord(std::string_view startSequence, std::string_view nextLetters,
                                    std::string& wordResult) const {
    wordResult.clear();
    if (startSequence.empty() && nextLetters.empty()) {
        return false;
    }
    std::u16string start = Engine::Utf8::ToUtf16(startSequence);
    // The start's own letters join the rack, because the whole word, including its beginning, is
    // built from it. With "CA" and "T", both "CAT" and "ACT" can be built, but only "CAT" passes
    // the start test.
    std::u16string letters = start + Engine::Utf8::ToUtf16(nextLetters);
    // Prepared once, outside the loop, and reused for every word of the list.
    const WordList::Rack rack = allWords_.MakeRack(letters);
    const bool wild = start.find(u'*') != std::u16string::npos;
    std::u16string upperStart = WordCase::Upper(start);
    for (std::size_t index = 0; index < allWords_.Size(); ++index) {
        std::u16string_view units = allWords_.Units(index);
        // The length test also keeps `units[i]` in range in the loop below.
        if (units.size() < start.size() || !allWords_.CanMake(rack, index, 0)) {
            continue;
        }
        bool sameStart = true;
        for (std::size_t i = 0; i < start.size() && sameStart; ++i) {
            sameStart =
                wild ? start[i] == u'*' || start[i] == units[i] : upperStart[i] == WordCase::Upper(units[i]);
        }
        if (sameStart) {
            wordResult = allWords_.At(index);
            return true;
        }
    }
    return false;
}

std::vector<std::string> DictionaryData::GetWordsFromLetters(std::string_view letters,
                                                             const WordList* searchWords) const {
    std::vector<std::string> result;
    if (letters.empty()) {
        return result;
    }
    const WordList& words = searchWords ? *searchWords : allWords_;
    // The rack is made by the same list that reads it in CanMake; keep both calls on `words`, not
    // on `allWords_`.
    const WordList::Rack rack = words.MakeRack(Engine::Utf8::ToUtf16(letters));
    for (std::size_t index = 0; index < words.Size(); ++index) {
        if (words.CanMake(rack, index, 0)) {
            result.emplace_back(words.At(index));
        }
    }
    return result;
}

bool DictionaryData::CanMakeTargetWord(std::string_view word, std::string_view letters) {
    if (letters.empty()) {
        return false;
    }
    std::u16string have = Engine::Utf8::ToUtf16(letters);
    std::u16string need = Engine::Utf8::ToUtf16(word);
    std::sort(have.begin(), have.end());
    std::sort(need.begin(), need.end());
    // Both sorted: every unit of the word needs its own unit among the letters.
    std::size_t h = 0;
    for (char16_t unit : need) {
        while (h < have.size() && have[h] < unit) {
            ++h;
        }
        // Stepping past each matched unit makes repeats count: "TOOT" cannot be built from "TOO",
        // because the second T finds no unit left.
        if (h == have.size() || have[h] != unit) {
            return false;
        }
        ++h;
    }
    return true;
}

}  // namespace Game

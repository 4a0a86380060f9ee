/*
 * Runs the word tests by linear search over lists of upper-cased UTF-16 words. ReadWords builds
 * each list, keeping file order, so the first match found is the earliest in the file. The public
 * searches convert their UTF-8 input once and then apply the static unit-level tests to each word,
 * turning a match back into UTF-8. No index or other search state is kept between calls.
 */
#include "scripts/dictionary/DictionaryScan.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "engine/base/Utf8.h"
#include "scripts/dictionary/WordCase.h"

namespace Game {

namespace {

std::string Spell(std::u16string_view units) {
    return Engine::Utf8::FromUtf16(units);
}

}  // namespace

// Duplicates are recognised after upper-casing. "cat\r\nCAT\n\ndog" gives CAT and DOG: the second
// line repeats the first and the third is empty.
DictionaryScan::Words DictionaryScan::ReadWords(std::string_view text) {
    Words words;
    std::unordered_set<std::u16string> seen;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t crlf = text.find("\r\n", start);
        std::size_t lf = text.find('\n', start);
        // A missing separator is npos, the largest value, so the minimum is the nearer line end,
        // or npos on the last line. At "\r\n" the first search stops one unit earlier and wins,
        // which keeps the "\r" out of the word.
        std::size_t end = std::min(crlf, lf);
        std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        // Steps over two units for "\r\n" and one for "\n"; a last line without a line end moves
        // to the end of the text and stops the loop.
        start = end == std::string_view::npos ? text.size() : end + (end == crlf ? 2 : 1);
        if (line.empty()) {
            continue;
        }
        std::u16string word = WordCase::Upper(Engine::Utf8::ToUtf16(line));
        if (seen.insert(word).second) {
            words.push_back(std::move(word));
        }
    }
    return words;
}

DictionaryScan::DictionaryScan(std::string_view text) : allWords_(ReadWords(text)) {}

void DictionaryScan::InitExtraDeckDictionary(std::string_view text) {
    // Reset first, so an empty text removes a list set earlier and the getter falls back to the
    // main list.
    extraDeckWords_.reset();
    if (!text.empty()) {
        extraDeckWords_ = ReadWords(text);
    }
}

void DictionaryScan::InitCommonDictionary(std::string_view text) {
    commonWords_.reset();
    if (!text.empty()) {
        commonWords_ = ReadWords(text);
    }
}

bool DictionaryScan::IsItWord(std::string_view letters, std::string& resultWord,
                              bool useOnlyExtraDeckWords) const {
    resultWord.clear();
    std::u16string units = Engine::Utf8::ToUtf16(letters);
    if (units.size() < 2) {
        return false;
    }
    // Asking for the extra-deck list while it is unset searches the main list.
    const Words& words = useOnlyExtraDeckWords && extraDeckWords_ ? *extraDeckWords_ : allWords_;
    if (units.find(u'*') != std::u16string::npos) {
        return IsItWord(units, words, resultWord);
    }
    // Exact comparison against upper-cased words, so lower-case input finds nothing here.
    for (const std::u16string& word : words) {
        if (word == units) {
            resultWord = Spell(units);
            return true;
        }
    }
    return false;
}

bool DictionaryScan::IsItWord(std::u16string_view letters, const Words& words, std::string& resultWord) {
    resultWord.clear();
    for (const std::u16string& word : words) {
        if (CanLettersBeWord(letters, word)) {
            resultWord = Spell(word);
            return true;
        }
    }
    return false;
}

bool DictionaryScan::CanLettersBeWord(std::u16string_view letters, std::u16string_view word) {
    if (letters.size() != word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i] != u'*' && letters[i] != word[i]) {
            return false;
        }
    }
    return true;
}

bool DictionaryScan::IsWordStartSame(std::u16string_view startSequence, std::u16string_view word) {
    if (startSequence.empty()) {
        return true;
    }
    // Must come before the comparisons, which read as many units of the word as the start has.
    if (word.size() < startSequence.size()) {
        return false;
    }
    if (startSequence.find(u'*') == std::u16string_view::npos) {
        return WordCase::Upper(word.substr(0, startSequence.size())) == WordCase::Upper(startSequence);
    }
    for (std::size_t i = 0; i < startSequence.size(); ++i) {
        if (startSequence[i] != u'*' && startSequence[i] != word[i]) {
            return false;
        }
    }
    return true;
}

// Strikes letters off a copy of the word until what remains fits the allowance. For "cat*" and
// "coat" with limit 0, c, a and t leave "o"; the star raises the allowance to 1, which covers it.
bool DictionaryScan::CanMakeWord(std::u16string_view letters, std::u16string_view word,
                                 std::int32_t remainderLimit) {
    if (static_cast<std::int64_t>(remainderLimit) + static_cast<std::int64_t>(letters.size()) <
        static_cast<std::int64_t>(word.size())) {
        return false;
    }
    std::u16string unmatched = WordCase::Lower(word);
    std::int64_t allowance = remainderLimit;
    for (char16_t unit : letters) {
        char16_t letter = WordCase::Lower(unit);
        if (letter == u'*') {
            ++allowance;
        } else if (std::size_t at = unmatched.find(letter); at != std::u16string::npos) {
            // Removes one occurrence only, so a doubled letter in the word needs two letters. A
            // letter the word does not contain is simply ignored.
            unmatched.erase(at, 1);
        }
        // Tested after each letter, so it can succeed early. With no letters the loop never runs
        // and the answer is false, whatever the limit.
        if (allowance >= static_cast<std::int64_t>(unmatched.size())) {
            return true;
        }
    }
    return false;
}

bool DictionaryScan::CanMakeAnyWord(std::string_view startSequence, std::string_view nextLetters,
                                    std::string& wordResult) const {
    wordResult.clear();
    if (startSequence.empty() && nextLetters.empty()) {
        return false;
    }
    std::u16string start = Engine::Utf8::ToUtf16(startSequence);
    std::u16string letters = start + Engine::Utf8::ToUtf16(nextLetters);
    for (const std::u16string& word : allWords_) {
        // `letters` already includes the start, so the second test covers the whole word and not
        // just the part after the start.
        if (IsWordStartSame(start, word) && CanMakeWord(letters, word)) {
            wordResult = Spell(word);
            return true;
        }
    }
    return false;
}

std::vector<std::string> DictionaryScan::GetWordsFromLetters(std::string_view letters,
                                                             const Words* searchWords) const {
    std::vector<std::string> result;
    if (letters.empty()) {
        return result;
    }
    std::u16string units = Engine::Utf8::ToUtf16(letters);
    // Both choices are existing lists of the same type, so the loop refers to one of them without
    // copying it.
    for (const std::u16string& word : searchWords ? *searchWords : allWords_) {
        if (CanMakeWord(units, word)) {
            result.push_back(Spell(word));
        }
    }
    return result;
}

bool DictionaryScan::CanMakeTargetWord(std::u16string_view word, std::u16string_view letters) {
    if (letters.empty()) {
        return false;
    }
    // Counts how often each unit is available; the word then uses them up one by one. "TOO" gives
    // T 1 and O 2, so "TOOT" fails at its second T. Case matters, and "*" counts as an ordinary
    // unit.
    std::map<char16_t, int> counts;
    for (char16_t unit : letters) {
        ++counts[unit];
    }
    for (char16_t unit : word) {
        auto found = counts.find(unit);
        if (found == counts.end() || found->second == 0) {
            return false;
        }
        --found->second;
    }
    return true;
}

}  // namespace Game

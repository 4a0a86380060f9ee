#include "scripts/scheme/AlphabetData.h"

#include <stdexcept>

#include "engine/base/Utf8.h"

namespace Scheme {

namespace {

std::string Spell(char16_t unit) {
    return Engine::Utf8::FromUtf16(std::u16string_view(&unit, 1));
}

char16_t MapCase(char16_t unit, bool upper) {
    char32_t mapped = upper ? Engine::Utf8::ToUpper(static_cast<char32_t>(unit))
                            : Engine::Utf8::ToLower(static_cast<char32_t>(unit));
    // A mapping that leaves the basic plane has no single-unit form; the unit stays as it is.
    return mapped <= 0xFFFF ? static_cast<char16_t>(mapped) : unit;
}

}  // namespace

void AlphabetData::Init() {
    letterLookup_.clear();
    vowelLookup_.clear();
    if (letters) {
        for (const LetterData& entry : *letters) {
            if (!letterLookup_.add(entry.letter, entry)) {
                throw std::runtime_error("[AlphabetData] Letter " + Spell(entry.letter) + " is listed twice");
            }
        }
    }
    if (vowels) {
        for (char16_t vowel : Engine::Utf8::ToUtf16(*vowels)) {
            if (!vowelLookup_.add(vowel, vowel)) {
                throw std::runtime_error("[AlphabetData] Vowel " + Spell(vowel) + " is listed twice");
            }
        }
    }
}

std::vector<LetterData> AlphabetData::GetAlphabetLetters() const {
    std::vector<LetterData> result;
    if (letters) {
        for (const LetterData& entry : *letters) {
            if (!entry.IsItRandomLetter()) {
                result.push_back(entry);
            }
        }
    }
    return result;
}

std::int32_t AlphabetData::GetLetterScore(char16_t letter) const {
    const LetterData* entry = letterLookup_.find(letter);
    return entry ? entry->score : 0;
}

bool AlphabetData::IsItVowel(char16_t letter) const {
    return vowelLookup_.contains(MapCase(letter, true)) || vowelLookup_.contains(MapCase(letter, false));
}

bool AlphabetData::IsItConsonant(char16_t letter) const {
    return !IsItRandomLetter(letter) && !IsItVowel(letter);
}

}  // namespace Scheme

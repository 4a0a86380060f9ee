#pragma once
// The letters of one language with their scores, and its vowels. Init builds the lookups after
// loading; "*" is the random letter of level files and the wildcard of word checks.

#include <cstdint>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/LetterData.h"

namespace Scheme {

struct AlphabetData {
    static constexpr char16_t AnyLetterSymbol = u'*';

    VardixGames::Json::NullableString vowels;
    VardixGames::Json::List<LetterData> letters;

    // Throws std::runtime_error when a letter or a vowel occurs twice.
    void Init();

    // Every letter but the random one, in list order.
    std::vector<LetterData> GetAlphabetLetters() const;
    // Exact lookup: 0 for a letter the alphabet does not list (a lower-case form included).
    std::int32_t GetLetterScore(char16_t letter) const;
    // True when the upper- or the lower-case form of the letter is a vowel.
    bool IsItVowel(char16_t letter) const;
    // Neither "*" nor a vowel; any other character counts.
    bool IsItConsonant(char16_t letter) const;
    static bool IsItRandomLetter(char16_t letter) { return letter == AnyLetterSymbol; }

    const Engine::OrderedMap<char16_t, LetterData>& GetDictionaryLetters() const { return letterLookup_; }
    const Engine::OrderedMap<char16_t, char16_t>& GetDictionaryVowels() const { return vowelLookup_; }

    bool operator==(const AlphabetData& other) const {
        return vowels == other.vowels && letters == other.letters;
    }

    VARDIX_JSON_RECORD(AlphabetData, vowels, letters)

private:
    Engine::OrderedMap<char16_t, LetterData> letterLookup_;
    Engine::OrderedMap<char16_t, char16_t> vowelLookup_;
};

}  // namespace Scheme

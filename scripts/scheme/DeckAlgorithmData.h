#pragma once
// One named letter algorithm of the extra deck: whether it assists, how word lengths weigh, the
// chances of completing-word help and the weighted letter groups, per language.

#include <cstdint>
#include <string>
#include <vector>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/LetterProbabilityData.h"
#include "scripts/scheme/WordLengthRateData.h"

namespace Scheme {

struct AlphabetData;

struct DeckAlgorithmData {
    struct AssistanceChanceData {
        std::int32_t startLevel = 0;
        float chance = 0;

        bool operator==(const AssistanceChanceData&) const = default;

        VARDIX_JSON_RECORD(AssistanceChanceData, startLevel, chance)
    };

    VardixGames::Json::NullableString id;
    bool assistance = false;
    bool assistancePlus = false;
    VardixGames::Json::List<WordLengthRateData> wordLengthRates;
    VardixGames::Json::List<AssistanceChanceData> assistancePlusChancesRu;
    VardixGames::Json::List<AssistanceChanceData> assistancePlusChancesEn;
    VardixGames::Json::List<LetterProbabilityData> lettersRu;
    VardixGames::Json::List<LetterProbabilityData> lettersEn;

    // Completing-word help is on and the profile language has chances for it.
    bool NeedCompletingWordAssistance() const;

    const VardixGames::Json::List<AssistanceChanceData>& GetAssistancePlusChances() const;
    const VardixGames::Json::List<LetterProbabilityData>& GetLetters() const;
    // The chance of the last entry (by start level, stable) that starts at or before the level.
    float GetAssistancePlusChance(std::int32_t level) const;
    // Copies of the language's groups without the excluded letters, keeping only the groups whose
    // every letter is of the asked vowel class; the English groups unfiltered when none is left.
    std::vector<LetterProbabilityData> GetLettersFromTypeLetter(bool isVowel,
                                                                std::string_view excludedLetters,
                                                                const AlphabetData& alphabet) const;

    bool operator==(const DeckAlgorithmData&) const = default;

    VARDIX_JSON_RECORD(DeckAlgorithmData, NeedCompletingWordAssistance, id, assistance, assistancePlus,
                       wordLengthRates, assistancePlusChancesRu, assistancePlusChancesEn, lettersRu,
                       lettersEn)
};

}  // namespace Scheme

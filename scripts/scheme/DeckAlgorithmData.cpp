/*
 * Picks the completing-word chances and letter groups of one algorithm for the current language.
 * The list getters delegate the choice of language to SchemeContext, and the two chance queries
 * build on the same getter, so they agree on the list they see. The letter filter instead looks up
 * the language itself, because it must work on copies and has its own fallback when no group
 * survives. The stored lists are never changed here.
 */
#include "scripts/scheme/DeckAlgorithmData.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/SchemeContext.h"

namespace Scheme {

bool DeckAlgorithmData::NeedCompletingWordAssistance() const {
    if (!assistancePlus) {
        return false;
    }
    const auto& chances = GetAssistancePlusChances();
    return chances && !chances->empty();
}

const VardixGames::Json::List<DeckAlgorithmData::AssistanceChanceData>&
DeckAlgorithmData::GetAssistancePlusChances() const {
    return SchemeContext::ByLanguage(assistancePlusChancesRu, assistancePlusChancesEn,
                                     "[DeckAlgorithmData] No assistance chances for ");
}

const VardixGames::Json::List<LetterProbabilityData>& DeckAlgorithmData::GetLetters() const {
    return SchemeContext::ByLanguage(lettersRu, lettersEn, "[DeckAlgorithmData] No letters for ");
}

// With entries starting at levels 1, 10 and 20, level 15 gets the chance of the entry for 10. A
// level before the first start, or a missing list, gets 0.
float DeckAlgorithmData::GetAssistancePlusChance(std::int32_t level) const {
    const auto& chances = GetAssistancePlusChances();
    if (!chances) {
        return 0;
    }
    // Sorting a copy leaves the configured order intact. The stable sort lets the later listed of
    // two entries with equal start levels win.
    std::vector<AssistanceChanceData> ordered = *chances;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const AssistanceChanceData& a, const AssistanceChanceData& b) {
                         return a.startLevel < b.startLevel;
                     });
    float chance = 0;
    for (const AssistanceChanceData& entry : ordered) {
        if (entry.startLevel <= level) {
            chance = entry.chance;
        }
    }
    return chance;
}

std::vector<LetterProbabilityData> DeckAlgorithmData::GetLettersFromTypeLetter(
    bool isVowel, std::string_view excludedLetters, const AlphabetData& alphabet) const {
    std::string language = SchemeContext::Language();
    const VardixGames::Json::List<LetterProbabilityData>* source = language == "ru"   ? &lettersRu
                                                                   : language == "en" ? &lettersEn
                                                                                      : nullptr;
    // Only the exclusions are lower-cased; a group's own letters are compared as stored.
    std::u16string excluded = Engine::Utf8::ToUtf16(Engine::Utf8::ToLower(excludedLetters));

    std::vector<LetterProbabilityData> result;
    if (source && *source) {
        for (const LetterProbabilityData& group : **source) {
            std::u16string letters = Engine::Utf8::ToUtf16(group.letters.value_or(""));
            // Exclusions go before the class test, so a mixed group can still qualify once its odd
            // letter is gone.
            std::erase_if(letters,
                          [&](char16_t unit) { return excluded.find(unit) != std::u16string::npos; });
            bool sameClass = std::all_of(letters.begin(), letters.end(),
                                         [&](char16_t unit) { return alphabet.IsItVowel(unit) == isVowel; });
            if (sameClass) {
                // The group keeps its full weighting even when letters were removed.
                result.push_back({group.weighting, Engine::Utf8::FromUtf16(letters)});
            }
        }
    }
    if (result.empty()) {
        Engine::Log::Error("[DeckAlgorithmData] No letters for " + language);
        return lettersEn.value_or(std::vector<LetterProbabilityData>{});
    }
    return result;
}

}  // namespace Scheme

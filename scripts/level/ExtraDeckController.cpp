#include "scripts/level/ExtraDeckController.h"

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "scripts/core/Cfg.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/UsefulLetters.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/ExtraDeckData.h"

namespace Game {

namespace {

using Groups = std::vector<Scheme::LetterProbabilityData>;

}  // namespace

const Scheme::DeckAlgorithmData* ExtraDeckController::GetAlgorithm(std::string_view algorithmId) {
    if (!Cfg::extraDeck || !Cfg::extraDeck->algorithms)
        return nullptr;
    for (const auto& algorithm : *Cfg::extraDeck->algorithms)
        if (algorithm.id && *algorithm.id == algorithmId)
            return &algorithm;
    return nullptr;
}

std::optional<Scheme::LetterData> ExtraDeckController::GetNoAssistanceLetter(
    const Scheme::DeckAlgorithmData& algorithm, std::u16string_view excludedLetters) {
    return LevelController::GetLetterByWeighting(algorithm.GetLetters().value_or(Groups{}), excludedLetters);
}

std::optional<Scheme::LetterData> ExtraDeckController::GetLetterFromRandomAll(
    const Scheme::DeckAlgorithmData& algorithm, std::u16string_view activeLetters,
    std::u16string_view excludedLetters, float coefficient) {
    if (!Cfg::alphabet)
        return std::nullopt;
    std::int32_t vowels = 0;
    for (char16_t letter : activeLetters)
        if (Cfg::alphabet->IsItVowel(letter))
            ++vowels;
    // No letters give no share, and "no share" is not below the coefficient.
    const bool wantVowel =
        !activeLetters.empty() &&
        static_cast<float>(vowels) / static_cast<float>(activeLetters.size()) < coefficient;
    const Groups groups = algorithm.GetLettersFromTypeLetter(
        wantVowel, Engine::Utf8::FromUtf16(std::u16string(excludedLetters)), *Cfg::alphabet);
    return LevelController::GetLetterByWeighting(groups, u"");
}

std::optional<Scheme::LetterData> ExtraDeckController::GetAssistanceLetter(
    const Scheme::DeckAlgorithmData& algorithm, std::u16string_view inputLetters,
    std::u16string_view availableLetters, std::u16string_view excludedLetters, std::int32_t level) {
    if (algorithm.NeedCompletingWordAssistance() && !inputLetters.empty()) {
        const float chance = algorithm.GetAssistancePlusChance(level);
        if (chance > 0 && Engine::Random::Value() <= chance)
            if (auto letter = GetInputBaseUsefulLetter(inputLetters, excludedLetters))
                return letter;
    }
    if (auto letter = GetUsefulLetter(algorithm, availableLetters, excludedLetters))
        return letter;
    return GetNoAssistanceLetter(algorithm, excludedLetters);
}

std::optional<Scheme::LetterData> ExtraDeckController::GetInputBaseUsefulLetter(
    std::u16string_view inputLetters, std::u16string_view excludedLetters) {
    if (!Cfg::alphabet || !Cfg::dictionary)
        return std::nullopt;
    std::u16string letters(inputLetters);
    letters.push_back(0);
    std::string word;
    for (const Scheme::LetterData& letter : Cfg::alphabet->GetAlphabetLetters()) {
        if (excludedLetters.find(letter.letter) != std::u16string_view::npos)
            continue;
        letters.back() = letter.letter;
        if (Cfg::dictionary->IsItWord(Engine::Utf8::FromUtf16(letters), word, true))
            return letter;
    }
    return std::nullopt;
}

std::optional<Scheme::LetterData> ExtraDeckController::GetUsefulLetter(
    const Scheme::DeckAlgorithmData& algorithm, std::u16string_view availableLetters,
    std::u16string_view excludedLetters) {
    if (!Cfg::alphabet || !Cfg::dictionary)
        return std::nullopt;
    const auto groups = UsefulLetters::Groups(algorithm, Cfg::dictionary->ExtraDeckWords(), *Cfg::alphabet,
                                              availableLetters, excludedLetters);
    if (!groups)
        return std::nullopt;
    return LevelController::GetLetterByWeighting(*groups, excludedLetters);
}

}  // namespace Game

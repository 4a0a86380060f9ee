#include "scripts/level/LevelRandomLetters.h"

#include <cstdint>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "scripts/core/Cfg.h"
#include "scripts/dictionary/WordCase.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/ExtraDeckData.h"
#include "scripts/scheme/LevelData.h"
#include "scripts/scheme/LevelRandomData.h"

namespace Game {

namespace {

std::u16string Usable(const Scheme::LetterProbabilityData& group, std::u16string_view excludedLetters) {
    std::u16string letters = WordCase::Upper(Engine::Utf8::ToUtf16(group.letters.value_or("")));
    std::erase_if(letters, [&](char16_t c) { return excludedLetters.find(c) != std::u16string_view::npos; });
    return letters;
}

Scheme::LetterData Letter(char16_t letter) {
    return {letter, Cfg::alphabet ? Cfg::alphabet->GetLetterScore(letter) : 0};
}

}  // namespace

std::optional<Scheme::LetterData> LevelRandomLetters::GetLetterByWeighting(
    const Groups& probabilities, std::u16string_view excludedLetters) {
    const bool fromGroup = !Cfg::extraDeck || Cfg::extraDeck->extraDeckAlgorithmWeightType ==
                                                  Scheme::ExtraDeckAlgorithmWeightType::fromGroup;
    return fromGroup ? GetLetterByWeightingFromGroup(probabilities, excludedLetters)
                     : GetLetterByWeightingFromAnyLetters(probabilities, excludedLetters);
}

std::optional<Scheme::LetterData> LevelRandomLetters::GetLetterByWeightingFromGroup(
    const Groups& probabilities, std::u16string_view excludedLetters) {
    // A group left without letters by the exclusions has nothing to give: the draw runs again
    // among the groups not yet drawn.
    std::vector<const Scheme::LetterProbabilityData*> groups;
    for (const auto& group : probabilities)
        groups.push_back(&group);
    while (!groups.empty()) {
        std::int32_t total = 0;
        for (const auto* group : groups)
            total += group->weighting;
        const std::int32_t r = Engine::Random::Range(0, total);
        std::size_t chosen = groups.size() - 1;
        std::int32_t sum = 0;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            sum += groups[i]->weighting;
            if (sum >= r) {
                chosen = i;
                break;
            }
        }
        const std::u16string letters = Usable(*groups[chosen], excludedLetters);
        if (!letters.empty())
            return Letter(letters[static_cast<std::size_t>(
                Engine::Random::Range(0, static_cast<std::int32_t>(letters.size())))]);
        groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
    return std::nullopt;
}

std::optional<Scheme::LetterData> LevelRandomLetters::GetLetterByWeightingFromAnyLetters(
    const Groups& probabilities, std::u16string_view excludedLetters) {
    std::vector<std::pair<char16_t, std::int32_t>> pairs;
    std::int32_t total = 0;
    for (const auto& group : probabilities) {
        for (char16_t c : Usable(group, excludedLetters)) {
            pairs.emplace_back(c, group.weighting);
            total += group.weighting;
        }
    }
    if (pairs.empty())
        return std::nullopt;
    const std::int32_t r = Engine::Random::Range(0, total);
    std::int32_t sum = 0;
    for (const auto& [letter, weight] : pairs) {
        sum += weight;
        if (sum > r)
            return Letter(letter);
    }
    return std::nullopt;
}

std::u16string LevelRandomLetters::GetLevelRandomLetters(const Scheme::LevelData& levelData) {
    if (!Cfg::levelRandom || !Cfg::levelRandom->GetData() || !Cfg::alphabet) {
        Engine::Log::Error("[LevelRandomLetters] No random-letter settings");
        return {};
    }
    const auto& data = *Cfg::levelRandom->GetData();
    const std::int32_t n = levelData.GetLettersCount();
    const std::int32_t randomCount = levelData.GetRandomLettersCount();
    const std::int32_t lo = Engine::Numbers::RoundToInt(data.vowelRateMin * static_cast<float>(n));
    const std::int32_t hi = Engine::Numbers::RoundToInt(data.vowelRateMax * static_cast<float>(n));
    std::int32_t need = Engine::Random::Range(lo, hi + 1) - levelData.GetVowelsCount(*Cfg::alphabet);
    std::u16string result;
    while (static_cast<std::int32_t>(result.size()) < randomCount) {
        const auto letter = GetLetterByWeighting(
            (need >= 1 ? data.vowelLetters : data.consonantLetters).value_or(Groups{}), u"");
        if (!letter) {
            Engine::Log::Error("[LevelRandomLetters] No letter to draw");
            break;
        }
        const auto at =
            static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(result.size())));
        result.insert(result.begin() + static_cast<std::ptrdiff_t>(at), letter->letter);
        if (need > 0)
            --need;
    }
    return result;
}

}  // namespace Game

#pragma once
// The useful-letter groups computed word by word as they are defined: the deck words the available
// letters build with one letter missing, then for each alphabet letter the words the letters plus
// it build among those. Slow; the reference the one-pass form must equal.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/dictionary/WordList.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/DeckAlgorithmData.h"

namespace Game::Testing {

inline std::optional<std::vector<Scheme::LetterProbabilityData>> UsefulLettersByDefinition(
    const Scheme::DeckAlgorithmData& algorithm, const DictionaryData& dictionary, const WordList& words,
    const Scheme::AlphabetData& alphabet, std::u16string_view availableLetters,
    std::u16string_view excludedLetters) {
    const std::string available = Engine::Utf8::FromUtf16(std::u16string(availableLetters));
    std::vector<std::string> candidates;
    for (const std::string& word : words.Words())
        if (DictionaryData::CanMakeWord(available, word, 1))
            candidates.push_back(word);
    if (candidates.empty())
        return std::nullopt;
    const WordList candidateList(candidates);
    std::vector<Scheme::LetterProbabilityData> groups;
    for (const Scheme::LetterData& letter : alphabet.GetAlphabetLetters()) {
        if (excludedLetters.find(letter.letter) != std::u16string_view::npos)
            continue;
        const std::string withLetter = available + Engine::Utf8::FromUtf16(std::u16string(1, letter.letter));
        const std::vector<std::string> built = dictionary.GetWordsFromLetters(withLetter, &candidateList);
        std::int32_t weight = 0;
        for (const auto& rate : algorithm.wordLengthRates.value_or(std::vector<Scheme::WordLengthRateData>{}))
            for (const std::string& word : built)
                if (static_cast<std::int32_t>(Engine::Utf8::ToUtf16(word).size()) == rate.length)
                    weight += rate.rate;
        groups.push_back({weight, Engine::Utf8::FromUtf16(std::u16string(1, letter.letter))});
    }
    return groups;
}

}  // namespace Game::Testing

#pragma once
// Turns a deck algorithm into the letter of the deck's next card: by the algorithm's weighted
// letter groups, by the vowel share of the letters in play, or with assistance that favours
// letters that complete words the player can build.

#include <cstdint>
#include <optional>
#include <string_view>

#include "scripts/scheme/DeckAlgorithmData.h"
#include "scripts/scheme/LetterData.h"

namespace Game {

class ExtraDeckController {
public:
    // The vowel share below which the vowel-share draw asks for a vowel.
    static constexpr float RandomAllCoefficient = 0.375f;

    ExtraDeckController() = delete;

    // The first configured algorithm of that id; null when none has it.
    static const Scheme::DeckAlgorithmData* GetAlgorithm(std::string_view algorithmId);
    static std::optional<Scheme::LetterData> GetNoAssistanceLetter(const Scheme::DeckAlgorithmData& algorithm,
                                                                   std::u16string_view excludedLetters);
    // A vowel when fewer than `coefficient` of the active letters are vowels, else a consonant.
    static std::optional<Scheme::LetterData> GetLetterFromRandomAll(
        const Scheme::DeckAlgorithmData& algorithm, std::u16string_view activeLetters,
        std::u16string_view excludedLetters, float coefficient);
    // The word on the board completed (by chance), else a useful letter, else plain weights.
    static std::optional<Scheme::LetterData> GetAssistanceLetter(const Scheme::DeckAlgorithmData& algorithm,
                                                                 std::u16string_view inputLetters,
                                                                 std::u16string_view availableLetters,
                                                                 std::u16string_view excludedLetters,
                                                                 std::int32_t level);
    // The first alphabet letter that makes the board's letters a deck word.
    static std::optional<Scheme::LetterData> GetInputBaseUsefulLetter(std::u16string_view inputLetters,
                                                                      std::u16string_view excludedLetters);
    // A letter drawn by how many deck words it would let the available letters build.
    static std::optional<Scheme::LetterData> GetUsefulLetter(const Scheme::DeckAlgorithmData& algorithm,
                                                             std::u16string_view availableLetters,
                                                             std::u16string_view excludedLetters);
};

}  // namespace Game

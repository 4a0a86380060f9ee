#pragma once
// How useful each alphabet letter would be as the deck's next card: the word-length rates of the
// deck words the letters in play plus that letter could build, over the words they build with at
// most one letter missing. One pass over the word list: a word missing d letters beyond the "*"
// counts for every letter when d is 0 and for each of its missing letters when d is 1.

#include <optional>
#include <string_view>
#include <vector>

#include "scripts/scheme/LetterProbabilityData.h"

namespace Scheme {
struct AlphabetData;
struct DeckAlgorithmData;
}  // namespace Scheme

namespace Game {

class WordList;

class UsefulLetters {
public:
    UsefulLetters() = delete;

    // One group per alphabet letter (alphabet order, "*" and the excluded letters left out), its
    // weight possibly 0; none when no word is within one letter of the available letters.
    static std::optional<std::vector<Scheme::LetterProbabilityData>> Groups(
        const Scheme::DeckAlgorithmData& algorithm, const WordList& words,
        const Scheme::AlphabetData& alphabet, std::u16string_view availableLetters,
        std::u16string_view excludedLetters);
};

}  // namespace Game

#pragma once
// The shuffler cards of the running level, in the order they were spawned, and their new letters
// after every applied word: as many of them become vowels as bring the field's vowel share
// closest to the target, the rest consonants from two groups mixed by the player's progress.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/RandomGenerator.h"

namespace Game {

class ShuffleCardBehaviour;

class ShuffleController {
public:
    static constexpr float TargetRate = 0.35f;
    static constexpr int VowelGroup = 0;

    // Every draw of the re-lettering; seeded from the clock.
    Engine::RandomGenerator random;

    ShuffleController();

    void AddShuffleCard(ShuffleCardBehaviour* card);
    void Remove(ShuffleCardBehaviour* card);
    // The word's shuffler cards leave (possibly none); the others are re-lettered.
    void Remove(const std::vector<ShuffleCardBehaviour*>& cards);
    void Clear() { shuffleCards_.clear(); }
    const std::vector<ShuffleCardBehaviour*>& ShuffleCards() const { return shuffleCards_; }
    std::vector<ShuffleCardBehaviour*> ShuffleCardsVowel() const;
    std::vector<ShuffleCardBehaviour*> ShuffleCardsConsonant() const;

    void Generate();
    // The vowel share of the field's cards that are not on the input board.
    float GetCurrentRate() const;
    // A random letter of the group; a group without letters for the language leaves the card as
    // it is.
    void SetNewLetter(ShuffleCardBehaviour& card, std::int32_t group);
    // 1 or 2, weighted by the groups' weights at the player's current level.
    std::int32_t GetRandomConsonantGroup();
    char16_t GetRandomChar(std::u16string_view letters);

private:
    std::int32_t VowelShufflersCount() const;

    std::vector<ShuffleCardBehaviour*> shuffleCards_;
};

}  // namespace Game

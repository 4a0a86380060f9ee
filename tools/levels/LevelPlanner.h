#pragma once
// The shapes and fixed letters of the shipped levels: how many cards a level has, where they lie
// on the field's grid, which cards carry tutorial letters, the words they are planned for and what
// the extra deck starts with.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "scripts/scheme/LevelData.h"

namespace Game::Tools {

class LevelPlanner {
public:
    // The level screen's field in cells; a card spans two cells each way, so its cell lies at most
    // at (LastX, LastY).
    static constexpr std::int32_t Columns = 11;
    static constexpr std::int32_t Rows = 13;
    static constexpr std::int32_t CardCells = 2;
    static constexpr std::int32_t LastX = Columns - CardCells;
    static constexpr std::int32_t LastY = Rows - CardCells;
    static constexpr std::int32_t MinCards = 8;
    static constexpr std::int32_t MaxCards = 90;
    // One more card every so many levels: every chapter file is parsed at start-up, so the growth
    // is kept slow enough for a thousand levels to load cheaply.
    static constexpr std::int32_t LevelsPerCard = 40;

    // `language` is "en" or "ru".
    explicit LevelPlanner(std::string language) : language_(std::move(language)) {}

    // The level with its cards laid out, "*" on every card but the tutorial ones.
    Scheme::LevelData Plan(std::int32_t level) const;
    // Random cards beside `fixedCards` fixed ones: 8 + one per `LevelsPerCard` levels, more where
    // needed.
    static std::int32_t RandomCardCount(std::int32_t level, std::int32_t fixedCards);
    // The words that clear the fixed cards of a level, in play order (with the deck's preset).
    std::vector<std::string> PlannedWords(std::int32_t level) const;

private:
    struct Tutorial {
        std::u16string fixed;  // the letters on the field's top row, left to right
        std::string preset;    // the extra deck's first letters
        std::int32_t randomCards = 0;
        // Special-card codes of the fixed cards, by place in `fixed`.
        std::vector<std::pair<std::size_t, std::string>> specials = {};
        // All fixed cards on one cell, the first letter on top, listed after the random cards; else
        // side by side on the top row, listed first.
        bool stacked = false;
    };
    Tutorial TutorialOf(std::int32_t level) const;
    // From their first levels on, every tenth level shows one kind of special card.
    static bool HasKeyAndLock(std::int32_t level) { return level >= 15 && level % 10 == 5; }
    static bool HasReuse(std::int32_t level) { return level >= 17 && level % 10 == 7; }
    static bool HasShuffler(std::int32_t level) { return level >= 19 && level % 10 == 9; }
    // Some vowel count of that many letters lies within the generator's vowel share.
    static bool HoldsWholeVowelShare(std::int32_t letters);
    static Scheme::CardData PlacedCard(std::int32_t x, std::int32_t y, std::int32_t z, char16_t letter);
    static constexpr std::int32_t PyramidWidth = 5;
    // `count` cards of "*" in the level's shape (layers, towers or pyramids by the level), from
    // grid row `firstRow` up.
    static std::vector<Scheme::CardData> Shape(std::int32_t level, std::int32_t count, std::int32_t firstRow);

    std::string language_;
};

}  // namespace Game::Tools

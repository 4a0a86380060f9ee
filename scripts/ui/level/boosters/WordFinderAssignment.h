#pragma once
// The word finder's field and deck in flat arrays, so that trying a word costs a few array reads
// per letter: which card gives each letter of a word, taking a covered card only once every card
// on it has gone earlier in the word, and the deck's cards from the top down. Kept between
// searches, it reuses its storage.

#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game {

class CardBehaviour;

class WordFinderAssignment {
public:
    using Cards = std::vector<CardBehaviour*>;

    // Reads the field's cards in field order and the deck's open cards from the top down; both
    // must stay as they are while words are tried.
    void Load(const Cards& field, const Cards& deck);

    std::size_t PoolSize() const { return poolSize_; }
    std::int32_t WildCount() const { return wilds_; }
    // The letters of the pool, "*" left out: those match no letter of a word.
    const std::u16string& PoolLetters() const { return poolLetters_; }

    // The cards of the word in letter order, or none.
    std::optional<Cards> Try(std::u16string_view word);

private:
    struct Card {
        char16_t letter = 0;
        bool wild = false;
        bool locked = false;
        bool active = false;
        bool coveredByStranger = false;
        std::int32_t uses = 1;
        std::size_t coverersStart = 0;
        std::size_t coverersEnd = 0;
    };

    bool UsedUp(std::size_t index) const { return usedCount_[index] >= cards_[index].uses; }
    // Open now, or every card lying on it leaves the field earlier in the word.
    bool Qualifies(std::size_t index) const;
    bool Assign(std::size_t letterIndex);

    const Cards* field_ = nullptr;
    const Cards* deck_ = nullptr;
    std::vector<std::pair<const CardBehaviour*, int>> indexOf_;
    std::vector<Card> cards_;
    std::vector<int> coverers_;
    // The cards of each letter in field order, the wild cards apart.
    std::vector<int> byLetter_;
    std::vector<int> wildCards_;
    std::vector<std::ranges::subrange<std::vector<int>::const_iterator>> ofLetter_;
    std::int32_t wilds_ = 0;
    std::size_t poolSize_ = 0;
    std::u16string poolLetters_;
    std::vector<bool> deckWild_;
    std::vector<std::int32_t> usedCount_;
    std::vector<bool> deckUsed_;
    std::u16string_view word_;
    std::vector<int> used_;
};

}  // namespace Game

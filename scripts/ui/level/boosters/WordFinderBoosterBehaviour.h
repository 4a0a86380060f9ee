#pragma once
// The word finder booster: finds the longest word the player can spell from the field and the
// deck's open cards and moves its cards onto the input board one after another. The search is
// kept while the same cards are in play, since the button's state asks for it after every change.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Weak.h"
#include "scripts/stats/BalanceChangeSource.h"
#include "scripts/ui/level/boosters/BoosterBehaviour.h"
#include "scripts/ui/level/boosters/WordFinderSearch.h"

namespace Game {

class CardField;

class WordFinderBoosterBehaviour : public BoosterBehaviour {
public:
    static constexpr std::int32_t LevelOpened = 47;
    static constexpr std::int32_t Price = 180;
    static constexpr float CardStepSeconds = 0.15f;
    static constexpr float MagnifierSeconds = 1.5f;

    // Shown while the word's cards are gathered.
    Engine::Weak<Engine::GameObject> magnifierAnimator;

    std::string GetId() const override { return "finder"; }
    std::int32_t GetPrice() const override { return Price; }
    std::string GetSourceId() const override { return BalanceChangeSource::SourceBuyWordFinder; }
    std::int32_t GetLevelOpened() const override { return LevelOpened; }
    bool IsActive() const override { return OpenedOrInStock(); }
    bool IsDisabled() const override;
    void Apply() override;

    // The word's cards in letter order; none when nothing can be spelled.
    std::optional<WordFinderSearch::Cards> GetLongestWordCards(CardField& field) const;
    // The cards were given new letters: the next search starts afresh.
    void ClearCache();

private:
    WordFinderSearch::Cards DeckCards() const;
    void MoveToBoard(CardBehaviour& card);

    mutable WordFinderSearch search_;
    mutable std::optional<WordFinderSearch::Cards> lastCardsOnField_;
    mutable std::optional<WordFinderSearch::Cards> lastLongestWordCards_;
};

}  // namespace Game

#pragma once
// The randomizer booster: asks the level generator for a fresh set of words, gathers the field's
// cards face down in the middle and deals them back with the new letters. It is taken from the
// profile the moment it is applied.

#include <cstdint>
#include <string>

#include "engine/anim/Sequence.h"
#include "libs/core/Signal.h"
#include "scripts/stats/BalanceChangeSource.h"
#include "scripts/ui/level/boosters/BoosterBehaviour.h"

namespace Scheme {
struct CardData;
}

namespace Game {

class CardBehaviour;

class RandomizerBoosterBehaviour : public BoosterBehaviour {
public:
    static constexpr std::int32_t LevelOpened = 36;
    static constexpr std::int32_t Price = 120;
    static constexpr float GatherSeconds = 0.3f;
    static constexpr float DealStartSeconds = 0.5f;
    static constexpr float DealStepSeconds = 0.03f;
    static constexpr float DealSeconds = 0.15f;

    // Fired as the last card starts back. Lives for the process; FreshGame resets it.
    static inline auto& OnRandomizerComplete = *new VardixGames::Core::Signal<>;

    std::string GetId() const override { return "randomizer"; }
    std::int32_t GetPrice() const override { return Price; }
    std::string GetSourceId() const override { return BalanceChangeSource::SourceBuyRandomizer; }
    std::int32_t GetLevelOpened() const override { return LevelOpened; }
    bool IsActive() const override { return OpenedOrInStock(); }
    bool IsDisabled() const override;
    void Apply() override;

    void RandomizeCards();
    // The card takes the new record; a reuse card keeps the uses it has left.
    static void RandomizeCard(CardBehaviour& cardBehaviour, const Scheme::CardData& cardData);
    void Complete();

    static void Reset() { OnRandomizerComplete.RemoveAll(); }

private:
    Engine::Sequence moveTween_;
};

}  // namespace Game

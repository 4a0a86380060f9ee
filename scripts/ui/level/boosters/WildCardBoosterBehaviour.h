#pragma once
// The wild card booster: puts a card standing for any letter straight onto the input board. The
// use is taken from the profile when the next word is applied; taking the card back cancels it.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Weak.h"
#include "scripts/stats/BalanceChangeSource.h"
#include "scripts/ui/level/boosters/BoosterBehaviour.h"

namespace Game {

class WildCardBehaviour;

class WildCardBoosterBehaviour : public BoosterBehaviour {
public:
    static constexpr std::int32_t LevelOpened = 11;
    static constexpr std::int32_t Price = 240;

    // Makes the wild card object under `parent`; the screen's design sets it.
    std::function<WildCardBehaviour*(Engine::GameObject& parent)> wildCardTemplate;

    WildCardBehaviour* ActiveCard() const { return activeCard_.Get(); }

    std::string GetId() const override { return "wild"; }
    std::int32_t GetPrice() const override { return Price; }
    std::string GetSourceId() const override { return BalanceChangeSource::SourceBuyWild; }
    std::int32_t GetLevelOpened() const override { return LevelOpened; }
    bool IsActive() const override { return OpenedOrInStock(); }
    bool IsDisabled() const override;
    void Apply() override;
    void Cancel() override;
    void WhenWordApply(const std::string& word, std::int32_t score);
    void AddCard();

protected:
    void OnDestroy() override;

private:
    Engine::Weak<WildCardBehaviour> activeCard_;
};

}  // namespace Game

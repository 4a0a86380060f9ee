#pragma once
// The hammer booster: opens the overlay on which the player picks an open card to smash. The
// hammer leaves the profile only once the card is gone.

#include <cstdint>
#include <string>

#include "scripts/stats/BalanceChangeSource.h"
#include "scripts/ui/level/boosters/BoosterBehaviour.h"

namespace Game {

class HammerBoosterBehaviour : public BoosterBehaviour {
public:
    static constexpr std::int32_t LevelOpened = 22;
    static constexpr std::int32_t Price = 150;

    std::string GetId() const override { return "hammer"; }
    std::int32_t GetPrice() const override { return Price; }
    std::string GetSourceId() const override { return BalanceChangeSource::SourceBuyHammer; }
    std::int32_t GetLevelOpened() const override { return LevelOpened; }
    bool IsActive() const override { return OpenedOrInStock(); }
    bool IsDisabled() const override;
    void Apply() override;
};

}  // namespace Game

#pragma once
// The daily wheel's spins (module "wheel"): each day of the game clock brings free spins and spins
// paid for with an ad, and every win raises its sector one level for the rest of that day.

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"
#include "scripts/profile/module/ProfileModule.h"
#include "scripts/scheme/ProfileWheelData.h"

namespace Game {

class ProfileWheel : public ProfileModule<Scheme::ProfileWheelData> {
public:
    std::string GetModuleName() const override { return "wheel"; }

    // Spins the daily wheel and counts the spin: the won sector's index, or -1 when no sector can
    // win, with nothing counted.
    std::int32_t Spin();
    // A pick over the gold wheel's sectors at today's daily levels; counts nothing.
    std::int32_t ExtraSpin();

    bool IsFreeSpin();
    // Spins used in today's series.
    std::int32_t GetSpinsCount();
    std::int32_t GetTotalSpins() const;
    bool HasSpins();
    bool IsSpinsWasted();
    // The player's level has reached the wheel, and the wheel has sectors.
    bool IsOpenedByLevel() const;

    // A new series once the game clock has passed into a later day than the series'; a clock set
    // back keeps the series it has.
    void RefreshWheel();
    // Midnight of the game clock that ends the series.
    Engine::DateTime GetRefreshDate();

    void SetSeen();
    bool IsSeenToday() const;
    void AutoShow();
    bool NeedAutoShow();
};

}  // namespace Game

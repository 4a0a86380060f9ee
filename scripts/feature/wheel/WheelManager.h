#pragma once
// The pick of both wheels: a sector drawn by the weights of its current level.

#include <cstdint>

#include "libs/core/IRNG.h"
#include "libs/core/Signal.h"
#include "libs/core/WeightList.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/WheelSlotData.h"

namespace Game {

class WheelManager {
public:
    WheelManager() = delete;

    // The `give` of the sector that opens the gold wheel.
    static constexpr const char* GoldSector = "gold_wheel";

    // Fired after every spin of the daily wheel. Lives for the process; FreshGame clears it.
    static inline VardixGames::Core::Signal<>& onStateChanged = *new VardixGames::Core::Signal<>;

    // The index into `sectors` of the winner, drawn by each sector's weight at its level in
    // `slotLevels`. The level list is padded with 0 in place to one entry per sector. -1, with a
    // log line, when no sector has a positive weight: nothing can win.
    static std::int32_t Spin(VardixGames::Json::List<std::int32_t>& slotLevels,
                             const VardixGames::Json::List<Scheme::WheelSlotData>& sectors,
                             VardixGames::Core::IRNG* rng = nullptr);
    // The same pick with its candidates gathered in `candidates` (emptied first), so that many
    // picks in a row reuse one list.
    static std::int32_t Spin(VardixGames::Json::List<std::int32_t>& slotLevels,
                             const VardixGames::Json::List<Scheme::WheelSlotData>& sectors,
                             VardixGames::Core::WeightList<std::int32_t>& candidates,
                             VardixGames::Core::IRNG* rng = nullptr);
};

}  // namespace Game

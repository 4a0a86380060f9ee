#pragma once
// The game's own statistics pipeline: events for the statistics server travel on onStats; the
// pipeline's sender subscribes to it.

#include "libs/core/Bus.h"
#include "scripts/stats/VardixStatEvent.h"

namespace Game {

class VardixStats {
public:
    VardixStats() = delete;

    static inline VardixGames::Core::Bus<VardixStatEvent> onStats;

    static void Send(const VardixStatEvent& statEvent) { onStats.Fire(statEvent); }
};

}  // namespace Game

#pragma once
// Statistics event: a level ended without a win (too few points, a restart or leaving it).

#include <cstdint>
#include <string>

#include "libs/core/StatEvent.h"

namespace Game {

class ExitLevelEvent : public VardixGames::Core::StatEvent {
public:
    // The receivers' dashboards know the event by this spelling.
    std::string GetName() const override { return "exittLevel"; }

    std::int32_t level = 0;
    std::string reason;
    std::int32_t rating = 0;
};

}  // namespace Game

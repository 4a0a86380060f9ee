#pragma once
// Statistics event: a level is being started.

#include <cstdint>
#include <string>

#include "libs/core/StatEvent.h"

namespace Game {

class StartLevelEvent : public VardixGames::Core::StatEvent {
public:
    std::string GetName() const override { return "startLevel"; }

    std::int32_t level = 0;
};

}  // namespace Game

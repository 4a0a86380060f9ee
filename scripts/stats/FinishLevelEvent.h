#pragma once
// Statistics event: a level was won, lost or left, with its score and the items spent in it.

#include <cstdint>
#include <string>

#include "engine/base/OrderedMap.h"
#include "libs/core/StatEvent.h"

namespace Game {

class FinishLevelEvent : public VardixGames::Core::StatEvent {
public:
    std::string GetName() const override { return "finishLevel"; }

    std::int32_t level = 0;
    bool complete = false;
    std::int32_t score = 0;
    std::int32_t stars = 0;
    // Item id to the count spent in the level, in the order the level first spent them.
    Engine::OrderedMap<std::string, std::int32_t> spent;
};

}  // namespace Game

#pragma once
// Statistics event: a booster, wild cards, extra cards or a word hint were used in a level.

#include <cstdint>
#include <string>

#include "libs/core/StatEvent.h"

namespace Game {

class UseBoosterEvent : public VardixGames::Core::StatEvent {
public:
    std::string GetName() const override { return "UseBooster"; }

    std::int32_t level = 0;
    std::string boosterName;
    bool byAds = false;
    std::int32_t money = 0;
    std::int32_t count = 0;
};

}  // namespace Game

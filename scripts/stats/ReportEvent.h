#pragma once
// Statistics event: a competition (the marathon) started or ended, with the player's place.

#include <cstdint>
#include <string>

#include "libs/core/StatEvent.h"

namespace Game {

class ReportEvent : public VardixGames::Core::StatEvent {
public:
    std::string GetName() const override { return "report"; }

    std::string name;
    std::string status;
    std::int32_t regenCount = 0;
    std::int32_t place = 0;
    std::int32_t rating = 0;
};

}  // namespace Game

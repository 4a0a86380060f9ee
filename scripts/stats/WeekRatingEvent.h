#pragma once
// Statistics event: a rating week is over, with its points and the total rating.

#include <cstdint>
#include <string>

#include "libs/core/StatEvent.h"

namespace Game {

class WeekRatingEvent : public VardixGames::Core::StatEvent {
public:
    std::string GetName() const override { return "week_rating"; }

    std::int32_t weekNum = 0;
    std::int32_t weekRating = 0;
    std::int32_t totalRating = 0;
};

}  // namespace Game

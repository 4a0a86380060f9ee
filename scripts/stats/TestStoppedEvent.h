#pragma once
// Statistics event: an A/B test the player was in has ended.

#include <cstdint>
#include <string>

#include "libs/core/StatEvent.h"

namespace Game {

class TestStoppedEvent : public VardixGames::Core::StatEvent {
public:
    std::string GetName() const override { return "ab_test_stopped"; }

    std::string id;
    std::int32_t abGroup = 0;
};

}  // namespace Game

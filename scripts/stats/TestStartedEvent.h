#pragma once
// Statistics event: the player joined a group of an A/B test.

#include <cstdint>
#include <string>

#include "libs/core/StatEvent.h"

namespace Game {

class TestStartedEvent : public VardixGames::Core::StatEvent {
public:
    std::string GetName() const override { return "ab_test_started"; }

    std::string id;
    std::int32_t abGroup = 0;
};

}  // namespace Game

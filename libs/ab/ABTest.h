#pragma once
// An A/B test as the engine runs it: its id, its state for this player, the group the player is
// in, its rules and what it does when it starts, runs and stops.

#include <cstdint>
#include <string>

#include "libs/core/WeightList.h"

namespace VardixGames::AB {

class ABTest {
public:
    virtual ~ABTest() = default;

    virtual std::string GetId() const = 0;
    // Whether the test may start for this player now.
    virtual bool StartRequirements() = 0;
    // Whether the running test is over for this player.
    virtual bool StopRequirements() = 0;
    virtual void Start() = 0;
    // Runs at every start-up while the test is active.
    virtual void Activate() = 0;
    virtual void Stop() = 0;
    // Group indexes by weight.
    virtual Core::WeightList<std::int32_t> GetGroups() = 0;

    bool isActive = false;
    bool isCompleted = false;
    std::int32_t abGroup = -1;
};

}  // namespace VardixGames::AB

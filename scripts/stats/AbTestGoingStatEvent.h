#pragma once
// Statistics-server event: an A/B test the player is in is active in this run.

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"
#include "scripts/stats/VardixStatEvent.h"

namespace Game {

class AbTestGoingStatEvent : public VardixStatEvent {
public:
    std::string GetName() const override { return "ab_test_going"; }
    void Fill(IStatReceiver& receiver) const override;

    std::string name;
    std::int32_t group = 0;
    Engine::DateTime startDate;
};

}  // namespace Game

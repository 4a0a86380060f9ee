#pragma once
// Statistics-server event: the player joined a group of an A/B test.

#include <cstdint>
#include <string>

#include "scripts/stats/VardixStatEvent.h"

namespace Game {

class AbTestStartStatEvent : public VardixStatEvent {
public:
    std::string GetName() const override { return "ab_test_start"; }
    void Fill(IStatReceiver& receiver) const override;

    std::string name;
    std::int32_t group = 0;
};

}  // namespace Game

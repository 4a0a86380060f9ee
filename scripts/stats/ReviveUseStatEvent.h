#pragma once
// Statistics-server event: a revive was used.

#include <cstdint>
#include <string>

#include "scripts/stats/VardixStatEvent.h"

namespace Game {

class ReviveUseStatEvent : public VardixStatEvent {
public:
    std::string GetName() const override { return "revive_use"; }
    void Fill(IStatReceiver& receiver) const override;

    std::string type;
};

}  // namespace Game

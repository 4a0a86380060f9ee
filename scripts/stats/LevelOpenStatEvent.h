#pragma once
// Statistics-server event: a level was started.

#include <cstdint>
#include <string>

#include "scripts/stats/VardixStatEvent.h"

namespace Game {

class LevelOpenStatEvent : public VardixStatEvent {
public:
    std::string GetName() const override { return "level_open"; }
    void Fill(IStatReceiver& receiver) const override;

    std::string levelType;
    std::int32_t openCount = 0;
    std::int32_t retryCount = 0;
    std::string levelName;
};

}  // namespace Game

#pragma once
// Statistics-server event: a level was won, lost or left, with what was spent in it.

#include <cstdint>
#include <string>

#include "scripts/stats/VardixStatEvent.h"

namespace Game {

class LevelExitStatEvent : public VardixStatEvent {
public:
    std::string GetName() const override { return "level_exit"; }
    void Fill(IStatReceiver& receiver) const override;

    std::string levelType;
    std::string levelName;
    std::int32_t reviveCount = 0;
    std::int32_t spendBucks = 0;
    std::int32_t spendLightning = 0;
    std::int32_t spendWarehouse = 0;
    std::int32_t spendRandomizer = 0;
    std::int32_t spendWordFinder = 0;
    std::int32_t spendRotator = 0;
    std::int32_t progress = 0;
    std::int32_t levelTime = 0;
    std::int32_t movesCount = 0;
    std::string status;
    std::string type;
    bool result = false;
    std::int32_t openCount = 0;
    std::int32_t retryCount = 0;
};

}  // namespace Game

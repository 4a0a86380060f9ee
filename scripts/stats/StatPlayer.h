#pragma once
// What the statistics server is told about the player with every event; the profile provides it.

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"

namespace Game {

struct StatPlayer {
    std::string language;
    std::string country;
    Engine::DateTime installTime;
    std::string installAppVersion;
    std::int32_t currentLevel = 0;
    std::int32_t sessionId = 0;
    bool isDebug = false;
};

}  // namespace Game

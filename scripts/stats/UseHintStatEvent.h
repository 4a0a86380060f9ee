#pragma once
// Statistics-server event: a booster was used as a hint in a level.

#include <cstdint>
#include <optional>
#include <string>

#include "scripts/stats/VardixStatEvent.h"

namespace Game {

class UseHintStatEvent : public VardixStatEvent {
public:
    std::string GetName() const override { return "use_hint"; }

    std::optional<std::string> levelType;
    std::optional<std::string> emitterType;
    std::int32_t progress = 0;
    std::optional<std::string> levelName;
    std::optional<std::string> hintType;
};

}  // namespace Game

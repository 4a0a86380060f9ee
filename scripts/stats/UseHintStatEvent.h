#pragma once
// Statistics-server event: a booster was used as a hint in a level.

#include <cstdint>
#include <string>

#include "scripts/stats/VardixStatEvent.h"

namespace Game {

class UseHintStatEvent : public VardixStatEvent {
public:
    std::string GetName() const override { return "use_hint"; }
    void Fill(IStatReceiver& receiver) const override;

    std::string levelType;
    std::string emitterType;
    std::int32_t progress = 0;
    std::string levelName;
    std::string hintType;
};

}  // namespace Game

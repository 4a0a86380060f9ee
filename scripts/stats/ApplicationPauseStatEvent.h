#pragma once
// Statistics-server event: the game was paused or resumed.

#include <string>

#include "scripts/stats/DeviceStatFields.h"
#include "scripts/stats/VardixStatEvent.h"

namespace Game {

class ApplicationPauseStatEvent : public VardixStatEvent, public DeviceStatFields {
public:
    std::string GetName() const override { return "application_pause"; }
    void Fill(IStatReceiver& receiver) const override;

    bool isPause = false;
};

}  // namespace Game

#pragma once
// Statistics-server event: the game started on this device.

#include <string>

#include "scripts/stats/DeviceStatFields.h"
#include "scripts/stats/VardixStatEvent.h"

namespace Game {

class VisitStatEvent : public VardixStatEvent, public DeviceStatFields {
public:
    std::string GetName() const override { return "visit"; }
    void Fill(IStatReceiver& receiver) const override;
};

}  // namespace Game

#pragma once
// Statistics-server event: the revive offer was shown.

#include <string>

#include "scripts/stats/VardixStatEvent.h"

namespace Game {

class ReviveWindowShowStatEvent : public VardixStatEvent {
public:
    std::string GetName() const override { return "revive_window_show"; }
};

}  // namespace Game

#pragma once
// Statistics-server event: the session counter was raised.

#include <string>

#include "scripts/stats/VardixStatEvent.h"

namespace Game {

class IdSessionIncreaseStatEvent : public VardixStatEvent {
public:
    std::string GetName() const override { return "id_session_increase"; }
};

}  // namespace Game

#pragma once
// Statistics event: a scripted tutorial reached a numbered step.

#include <cstdint>
#include <string>

#include "libs/core/StatEvent.h"

namespace Game {

class TutorialEvent : public VardixGames::Core::StatEvent {
public:
    std::string GetName() const override { return "tutorial"; }

    std::int32_t Step = 0;
};

}  // namespace Game

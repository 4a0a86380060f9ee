#pragma once
// Statistics event: a tutorial was skipped.

#include <cstdint>
#include <string>

#include "libs/core/StatEvent.h"

namespace Game {

class TutorialSkipEvent : public VardixGames::Core::StatEvent {
public:
    std::string GetName() const override { return "tutorial_skip"; }

    std::int32_t tutorialID = 0;
};

}  // namespace Game

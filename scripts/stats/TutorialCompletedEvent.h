#pragma once
// Statistics event: the main-menu tutorials are complete.

#include <string>

#include "libs/core/StatEvent.h"

namespace Tav {

class TutorialCompletedEvent : public VardixGames::Core::StatEvent {
public:
    std::string GetName() const override { return "TutorialCompletedEvent"; }
};

}  // namespace Tav

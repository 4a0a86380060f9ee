#pragma once
// The marathon's profile module (store key "marathon"); the marathon itself drives it.

#include <string>

#include "libs/core/Signal.h"
#include "scripts/profile/module/ProfileModule.h"
#include "scripts/scheme/MarathonProfileData.h"

namespace Game {

class ProfileMarathon : public ProfileModule<MarathonProfileData> {
public:
    std::string GetModuleName() const override { return "marathon"; }

    VardixGames::Core::Signal<> onStateChange;
};

}  // namespace Game

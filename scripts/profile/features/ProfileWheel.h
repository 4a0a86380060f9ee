#pragma once
// The wheel of fortune's profile module (store key "wheel"); the wheel drives it.

#include <string>

#include "scripts/profile/module/ProfileModule.h"
#include "scripts/scheme/ProfileWheelData.h"

namespace Game {

class ProfileWheel : public ProfileModule<Scheme::ProfileWheelData> {
public:
    std::string GetModuleName() const override { return "wheel"; }
};

}  // namespace Game

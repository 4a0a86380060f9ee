#pragma once
// The daily gift's profile module (store key "DailyGift"); the daily gift drives it.

#include <string>

#include "libs/core/Signal.h"
#include "scripts/profile/module/ProfileModule.h"
#include "scripts/scheme/DailyGiftProfileData.h"

namespace Game {

class DailyGiftProgress : public ProfileModule<Scheme::DailyGiftProfileData> {
public:
    std::string GetModuleName() const override { return "DailyGift"; }

    VardixGames::Core::Signal<> OnGiftAvailabilityUpdate;
    VardixGames::Core::Signal<> OnRewardedGiftTimerUpdate;

    // The gifts' renewal checks after the profile is loaded; the daily gift brings them.
    void UpdateGifts() {}
};

}  // namespace Game

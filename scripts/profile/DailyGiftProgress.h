#pragma once
// The daily gift's profile module (store key "DailyGift"): one free gift that renews a fixed time
// after it was taken, and a series of ad gifts that renews a fixed time after its first gift.
// Renewals compare the game clock and wait the rest on a delayed call.

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"
#include "libs/core/Signal.h"
#include "scripts/profile/module/ProfileModule.h"
#include "scripts/scheme/DailyGiftData.h"
#include "scripts/scheme/DailyGiftProfileData.h"

namespace Game {

class DailyGiftProgress : public ProfileModule<Scheme::DailyGiftProfileData> {
public:
    std::string GetModuleName() const override { return "DailyGift"; }

    VardixGames::Core::Signal<> OnGiftAvailabilityUpdate;
    VardixGames::Core::Signal<> OnRewardedGiftTimerUpdate;

    // The "daily_gift" configuration, its empty defaults before it is loaded.
    static const Scheme::DailyGiftData& Config();

    bool IsFreeGiftAvailable() const;
    bool NoRewardedGiftTimer() const;
    // The free gift when available plus the ad gifts left in the series.
    std::int32_t AvailableGiftsCount() const;
    Engine::DateTime FreeGiftRenewalTime() const;
    Engine::DateTime RewardedGiftRenewalTime() const;

    // The renewal checks; the preloader runs them once the profile is loaded.
    void UpdateGifts();
    void UpdateFreeGiftTimer();
    void UpdateRewardedGiftTimer();
    void ResetFreeGiftTimer();
    void ResetRewardedGiftTimer();
    void ReceiveFreeGift();
    void ReceiveRewardedGift();

    // Credits the gift and takes it: the free gift or the series' next by the gift's own flag,
    // whichever button collected it. `fromFreeButton` names the source of the credit.
    void Collect(const Scheme::GiftData& gift, bool fromFreeButton);
};

}  // namespace Game

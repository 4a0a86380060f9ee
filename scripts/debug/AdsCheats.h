#pragma once
// Cheats on the ads: the player's ads switch (turning ads back on forgets the remove-ads
// purchases), instant rewards, the ad layer's warnings, the network's debugger and the device's
// advertising id.

#include <string>

namespace Game {

class AdsCheats {
public:
    AdsCheats() = delete;

    static constexpr const char* Category = "Advertisements";

    static void Init();
    static void AddCheats();

    static bool AdsOff();
    static void ToggleAdsOff();
    static bool InstantReward();
    static void ToggleInstantReward();
    static void OpenMediationDebugger();
    static std::string AdvertisingId();
};

}  // namespace Game

#pragma once
// The game's only door to the ad network: starts it with the settings' ad units, owns the three
// format controllers and keeps the game's switches of the ad layer. Banners and interstitials are
// refused while ads are disabled; rewarded ads are not affected.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Delegate.h"
#include "scripts/scheme/AppLovinSettingsData.h"
#include "sdk/ads/AdTypes.h"

namespace Game {

class AppLovin {
public:
    AppLovin() = delete;

    static constexpr const char* SourceName = "AppLovin";

    // True once the ad network has reported ready.
    static inline bool isInited = false;

    // Starts the network with the settings' ad units and the deployment's SDK key; `callback`
    // runs once when it reports ready, at once when it is up already (a second load of the main
    // scene).
    static void Init(const Scheme::AppLovinSettingsData& settings, const Engine::Action& callback);

    // Ad audio off or on in the network.
    static void SetMuted(bool value);
    static bool IsMuted();
    // True also hides every banner.
    static void SetDisabled(bool value);
    static bool IsDisabled() { return disabled; }
    // The network's own page of its ad units and adapters, for testers.
    static void ShowMediationDebugger();

    // Revenue in millionths of a US dollar, halves to even, clamped to the 32-bit range.
    static std::int32_t ConvertRevenueToInt(double revenue);

    // The settings of the last Init; empty before.
    static const Scheme::AppLovinSettingsData& Settings();
    // The country the network reported when it got ready.
    static const std::string& CountryCode() { return countryCode; }

    // Not started, ads on (tests).
    static void Reset();

private:
    static void WhenMaxSdkReady(const Sdk::AdNetworkConfiguration& configuration);

    static inline bool disabled = false;
    static inline Engine::Action& callback = *new Engine::Action;
    static inline std::optional<Scheme::AppLovinSettingsData>& settings =
        *new std::optional<Scheme::AppLovinSettingsData>;
    static inline std::string& countryCode = *new std::string;
};

}  // namespace Game

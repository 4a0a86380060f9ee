#pragma once
// The game's side of the ad network: starts it with the settings' ad units, and keeps the game's
// switches of the ad layer: muted audio and ads removed. Banners and interstitials are refused
// while ads are disabled; rewarded ads are not affected.

#include "engine/base/Delegate.h"
#include "scripts/scheme/AppLovinSettingsData.h"

namespace Game {

class AppLovin {
public:
    AppLovin() = delete;

    // True once the ad network has reported ready.
    static inline bool isInited = false;

    // Starts the network with the settings' ad units and SDK key; `callback` runs once when it
    // reports ready, at once when it is up already (a second load of the main scene).
    static void Init(const Scheme::AppLovinSettingsData& settings, const Engine::Action& callback);

    static void SetMuted(bool value) { muted = value; }
    // Turning ads off also takes down the banner.
    static void SetDisabled(bool value);
    static bool IsMuted() { return muted; }
    static bool IsDisabled() { return disabled; }

    // Not started, not muted, ads on (tests).
    static void Reset();

private:
    static inline bool muted = false;
    static inline bool disabled = false;
};

}  // namespace Game

#pragma once
// The game's switches of the ad layer: muted audio and ads removed. Banners and interstitials are
// refused while ads are disabled; rewarded ads are not affected.

namespace Game {

class AppLovin {
public:
    AppLovin() = delete;

    static void SetMuted(bool value) { muted = value; }
    static void SetDisabled(bool value) { disabled = value; }
    static bool IsMuted() { return muted; }
    static bool IsDisabled() { return disabled; }

private:
    static inline bool muted = false;
    static inline bool disabled = false;
};

}  // namespace Game

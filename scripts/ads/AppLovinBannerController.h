#pragma once
// The screens' banner: each screen asks for the one banner at its own position and placement, and
// a screen that hid it asks for the last one back. Banners are not wired to the ad network yet, so
// a request is only remembered.

#include <string>

#include "scripts/scheme/PlacementPosition.h"

namespace Game {

class AppLovinBannerController {
public:
    AppLovinBannerController() = delete;

    static void ShowCustom(const std::string& bannerName, Scheme::PlacementPosition bannerPosition,
                           const std::string& placement);
    // The last custom show again, for a screen that hid the banner.
    static void ShowLast(const std::string& bannerName);
    static void HideAll() { shownBanner.clear(); }

    // The banner asked for last and still up; empty when none is.
    static const std::string& ShownBanner() { return shownBanner; }
    static const std::string& CurrentPlacement() { return currentBannerPlacement; }
    static Scheme::PlacementPosition CurrentPosition() { return currentBannerPosition; }

    // Nothing asked for (tests).
    static void Reset();

private:
    static inline std::string& shownBanner = *new std::string;
    static inline std::string& currentBannerPlacement = *new std::string;
    static inline Scheme::PlacementPosition currentBannerPosition = Scheme::PlacementPosition::BottomCenter;
};

}  // namespace Game

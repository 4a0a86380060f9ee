#pragma once
// The screens' banners: created once when the network is ready, then shown by each screen at its
// own position and placement, and brought back by a screen that hid them.

#include <optional>
#include <string>

#include "engine/base/OrderedMap.h"
#include "scripts/scheme/AppLovinPlacementData.h"
#include "scripts/scheme/PlacementPosition.h"

namespace Game {

class AppLovinBannerController {
public:
    AppLovinBannerController() = delete;

    // Subscribes to the network's banner events and creates every banner placement of the settings.
    static void Init();

    // Only with ads on, the network ready, a known name and CanShow; remembers position and placement.
    static void ShowCustom(const std::string& bannerName, Scheme::PlacementPosition bannerPosition,
                           const std::string& placement);
    // The last custom show again, for a screen that hid the banner.
    static void ShowLast(const std::string& bannerName);
    // At the position and under the name of the last banner placement of the settings.
    static void Show(const std::string& bannerName);
    static void ShowById(const std::string& adUnitId, Scheme::PlacementPosition bannerPosition,
                         const std::string& placement);
    static void Hide(const std::string& bannerName);
    static void HideAll();
    // The player has reached the banners' first level.
    static bool CanShow();

    // The banner asked for last and still up; empty when none is.
    static const std::string& ShownBanner() { return shownBanner; }
    static const std::string& CurrentPlacement() { return currentBannerPlacement; }
    static Scheme::PlacementPosition CurrentPosition() { return currentBannerPosition; }

    // No banners, nothing remembered (tests).
    static void Reset();

private:
    // The last banner placement met at Init.
    static inline std::optional<Scheme::AppLovinPlacementData>& appLovinPlacementData =
        *new std::optional<Scheme::AppLovinPlacementData>;
    static inline std::string& shownBanner = *new std::string;
    static inline std::string& currentBannerPlacement = *new std::string;
    static inline Scheme::PlacementPosition currentBannerPosition = Scheme::PlacementPosition::BottomCenter;
    static inline Engine::OrderedMap<std::string, std::string>& availableBanners =
        *new Engine::OrderedMap<std::string, std::string>;
};

}  // namespace Game

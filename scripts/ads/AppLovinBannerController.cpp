#include "scripts/ads/AppLovinBannerController.h"

#include "scripts/ads/AppLovin.h"

namespace Game {

void AppLovinBannerController::ShowCustom(const std::string& bannerName,
                                          Scheme::PlacementPosition bannerPosition,
                                          const std::string& placement) {
    if (AppLovin::IsDisabled() || !AppLovin::isInited)
        return;
    currentBannerPlacement = placement;
    currentBannerPosition = bannerPosition;
    shownBanner = bannerName;
}

void AppLovinBannerController::ShowLast(const std::string& bannerName) {
    ShowCustom(bannerName, currentBannerPosition, currentBannerPlacement);
}

void AppLovinBannerController::Reset() {
    shownBanner.clear();
    currentBannerPlacement.clear();
    currentBannerPosition = Scheme::PlacementPosition::BottomCenter;
}

}  // namespace Game

#pragma once
// Where the simulated ads appear in a window: a labelled strip per visible banner, and a modal
// placeholder for a full-screen ad that blocks input and has a close button. The window's UI
// implements it; its buttons call the network's ClickBanner, ClickShowingAd and CloseShowingAd.

#include <string>

#include "sdk/ads/AdTypes.h"

namespace Sdk {

class AdOverlay {
public:
    virtual ~AdOverlay() = default;

    virtual void ShowBanner(const std::string& adUnitId, BannerPosition position,
                            const std::string& placement) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    // The close button counts down `seconds` (the ad's length) before a rewarded ad is earned.
    virtual void ShowFullscreen(const AdInfo& info, double seconds) = 0;
    virtual void HideFullscreen() = 0;
};

}  // namespace Sdk

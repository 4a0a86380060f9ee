#pragma once
// The simulated ads drawn in the window: a labelled strip per visible banner at its position,
// tappable for a click, and for a full-screen ad a modal placeholder over everything that blocks
// input, counts down the ad's length and has a close button.

#include <map>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "sdk/ads/AdOverlay.h"
#include "sdk/ads/SimulatedAdNetwork.h"

namespace Sdk {

class AdPlaceholders : public AdOverlay {
public:
    // Draws for that network; install it with network.SetOverlay(&placeholders).
    explicit AdPlaceholders(SimulatedAdNetwork& network);
    ~AdPlaceholders() override;
    AdPlaceholders(const AdPlaceholders&) = delete;
    AdPlaceholders& operator=(const AdPlaceholders&) = delete;

    void ShowBanner(const std::string& adUnitId, BannerPosition position,
                    const std::string& placement) override;
    void HideBanner(const std::string& adUnitId) override;
    void ShowFullscreen(const AdInfo& info, double seconds) override;
    void HideFullscreen() override;

private:
    Engine::GameObject* Canvas();

    SimulatedAdNetwork& network_;
    Engine::Weak<Engine::GameObject> canvas_;
    std::map<std::string, Engine::Weak<Engine::GameObject>> banners_;
    Engine::Weak<Engine::GameObject> fullscreen_;
};

}  // namespace Sdk

#pragma once
// The ad mediation SDK as the game calls it: initialisation with a key and the ad units,
// banners, interstitials and rewarded ads, muting and the mediation debugger. Every answer is
// an event on a later frame.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Delegate.h"
#include "sdk/ads/AdEvents.h"

namespace Sdk {

class AdNetwork {
public:
    using InitializedEvent = Engine::Delegate<void(const AdNetworkConfiguration& configuration)>;

    virtual ~AdNetwork() = default;

    virtual bool IsInitialized() const = 0;
    virtual void SetSdkKey(std::string_view sdkKey) = 0;
    virtual void SetInitializedListener(const InitializedEvent& listener) = 0;
    virtual void Initialize(const std::vector<std::string>& adUnitIds) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual bool IsMuted() const = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void SetBannerListener(const BannerEvents& events) = 0;
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void UpdateBannerPosition(const std::string& adUnitId, BannerPosition position) = 0;

    virtual void SetInterstitialListener(const FullscreenAdEvents& events) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement) = 0;

    virtual void SetRewardedListener(const FullscreenAdEvents& events) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;
};

}  // namespace Sdk

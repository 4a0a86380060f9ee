#pragma once
// The ad network of the desktop build: ads that load, show and pay by a script per unit, shown
// through an overlay when a window provides one and closing by themselves otherwise. It records
// every call, never keeps the SDK key, and answers only on later frames.

#include <map>
#include <optional>
#include <string>

#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/AdOverlay.h"
#include "sdk/ads/AdUnitScript.h"
#include "sdk/common/AnswerQueue.h"
#include "sdk/common/CallLog.h"

namespace Sdk {

enum class AdInitMode { Normal, Never };

class SimulatedAdNetwork : public AdNetwork {
public:
    SimulatedAdNetwork();

    // How long a banner whose load failed waits before it loads again.
    static constexpr double BannerReloadSeconds = 10.0;

    // The instance the game uses unless another network is installed (Ads::Use).
    static SimulatedAdNetwork& Shared();
    // A fresh network: no units, calls, scripts, overlay or pending answers.
    void Reset();

    // Scripts. Initialisation answers `initFrames` frames after Initialize (Normal) or never.
    void ScriptInit(AdInitMode mode, int initFrames = 1);
    void SetCountryCode(std::string countryCode);
    void ScriptUnit(const std::string& adUnitId, const AdUnitScript& script);
    void SetDefaultScript(const AdUnitScript& script);
    // Not owned; null removes it. Without one, full-screen ads close by themselves at their end.
    void SetOverlay(AdOverlay* overlay);

    // What the overlay's buttons (or a test) do.
    void ClickBanner(const std::string& adUnitId);
    void ClickShowingAd();
    void CloseShowingAd();
    bool IsShowingFullscreen() const { return showing_.has_value(); }
    bool IsBannerVisible(const std::string& adUnitId) const;

    const CallLog& Calls() const { return calls_; }
    bool WasSdkKeyGiven() const { return sdkKeyGiven_; }

    bool IsInitialized() const override { return initialized_; }
    void SetSdkKey(std::string_view sdkKey) override;
    void SetInitializedListener(const InitializedEvent& listener) override;
    void Initialize(const std::vector<std::string>& adUnitIds) override;
    void SetMuted(bool muted) override;
    bool IsMuted() const override { return muted_; }
    void ShowMediationDebugger() override;

    void SetBannerListener(const BannerEvents& events) override;
    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void UpdateBannerPosition(const std::string& adUnitId, BannerPosition position) override;

    void SetInterstitialListener(const FullscreenAdEvents& events) override;
    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override;

    void SetRewardedListener(const FullscreenAdEvents& events) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;

private:
    enum class UnitState { Idle, Loading, Loaded, Showing };

    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        UnitState state = UnitState::Idle;
        int loadsAnswered = 0;
        BannerPosition position = BannerPosition::BottomCenter;
        std::string placement;
        bool visible = false;  // banners
    };

    struct Showing {
        std::string adUnitId;
        AdInfo info;
        int id = 0;
        double shownAt = -1.0;  // monotonic seconds once displayed
        double endsAt = 0.0;    // when it has been watched to its end
    };

    static std::string_view StateName(UnitState state);
    const AdUnitScript& ScriptOf(const std::string& adUnitId) const;
    AdInfo InfoOf(const std::string& adUnitId, AdFormat format, const std::string& placement) const;
    const FullscreenAdEvents& EventsOf(AdFormat format) const;
    void Load(const std::string& adUnitId, AdFormat format);
    bool IsLoaded(const std::string& adUnitId, AdFormat format) const;
    void AnswerLoad(const std::string& adUnitId);
    void Show(const std::string& adUnitId, AdFormat format, const std::string& placement);
    void FailShow(const std::string& adUnitId, AdFormat format, AdErrorCode code,
                  const std::string& placement);
    void AnswerDisplayed(int showId);
    void ShowBannerImpression(const std::string& adUnitId);
    void Answer(std::string callback, const Engine::Action& answer, int frames = 1, double seconds = 0.0);

    AnswerQueue answers_{"ads"};
    CallLog calls_{"ads"};
    AdInitMode initMode_ = AdInitMode::Normal;
    int initFrames_ = 1;
    std::string countryCode_ = "US";
    AdUnitScript defaultScript_;
    std::map<std::string, AdUnitScript> scripts_;
    std::map<std::string, Unit> units_;
    std::optional<Showing> showing_;
    int nextShowId_ = 1;
    AdOverlay* overlay_ = nullptr;
    InitializedEvent initializedListener_;
    BannerEvents bannerEvents_;
    FullscreenAdEvents interstitialEvents_;
    FullscreenAdEvents rewardedEvents_;
    bool initialized_ = false;
    bool initializing_ = false;
    bool muted_ = false;
    bool sdkKeyGiven_ = false;
};

}  // namespace Sdk

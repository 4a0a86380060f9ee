#include "sdk/overlay/AdPlaceholders.h"

#include "engine/app/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "sdk/overlay/CountdownLabel.h"
#include "sdk/overlay/OverlayWidgets.h"

namespace Sdk {

namespace {

constexpr Engine::Vector2 kBannerSize{320, 50};

// Columns left, centre, right and rows top, centre, bottom of the numbered positions.
Engine::Vector2 AnchorOf(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopLeft:
            return {0, 1};
        case BannerPosition::TopCenter:
            return {0.5f, 1};
        case BannerPosition::TopRight:
            return {1, 1};
        case BannerPosition::Centered:
            return {0.5f, 0.5f};
        case BannerPosition::CenterLeft:
            return {0, 0.5f};
        case BannerPosition::CenterRight:
            return {1, 0.5f};
        case BannerPosition::BottomLeft:
            return {0, 0};
        case BannerPosition::BottomCenter:
            return {0.5f, 0};
        case BannerPosition::BottomRight:
            return {1, 0};
    }
    return {0.5f, 0};
}

void DestroyIfAlive(const Engine::Weak<Engine::GameObject>& object) {
    if (object)
        Engine::Scene::Destroy(object.Get());
}

}  // namespace

AdPlaceholders::AdPlaceholders(SimulatedAdNetwork& network) : network_(network) {}

AdPlaceholders::~AdPlaceholders() {
    DestroyIfAlive(canvas_);
}

Engine::GameObject* AdPlaceholders::Canvas() {
    if (!canvas_)
        canvas_ = OverlayWidgets::MakeCanvas("SimulatedAds");
    return canvas_.Get();
}

void AdPlaceholders::ShowBanner(const std::string& adUnitId, BannerPosition position,
                                const std::string& placement) {
    HideBanner(adUnitId);
    Engine::GameObject* strip = OverlayWidgets::MakePanel(
        "AdBanner " + adUnitId, Canvas(), AnchorOf(position), kBannerSize, Engine::Color::FromRgb(0x505050));
    OverlayWidgets::MakeLabel("AdBannerLabel", strip, "Simulated banner: " + placement, 18);
    strip->AddComponent<Engine::Button>()->OnClick().AddListener(
        [this, adUnitId] { network_.ClickBanner(adUnitId); });
    banners_[adUnitId] = strip;
}

void AdPlaceholders::HideBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end())
        return;
    DestroyIfAlive(it->second);
    banners_.erase(it);
}

void AdPlaceholders::ShowFullscreen(const AdInfo& info, double seconds) {
    HideFullscreen();
    Engine::GameObject* modal =
        OverlayWidgets::MakeBlocker("AdFullscreen", Canvas(), Engine::Color::Black().WithAlpha(0.9f));
    modal->AddComponent<Engine::Button>()->OnClick().AddListener([this] { network_.ClickShowingAd(); });
    OverlayWidgets::MakeLabel(
        "AdFullscreenLabel", modal,
        "Simulated " + std::string(AdFormatName(info.format)) + " ad\n" + info.placement, 32);
    Engine::GameObject* close = OverlayWidgets::MakeButton("AdClose", modal, {1, 1}, {160, 60}, "",
                                                           [this] { network_.CloseShowingAd(); });
    close->Find("AdCloseCaption")
        ->AddComponent<CountdownLabel>()
        ->CountTo(Engine::Clock::MonotonicSeconds() + seconds, "Close ", "Close");
    fullscreen_ = modal;
}

void AdPlaceholders::HideFullscreen() {
    DestroyIfAlive(fullscreen_);
    fullscreen_ = {};
}

}  // namespace Sdk

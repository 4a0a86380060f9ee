/*
 * Creates the settings' banners once the network is ready and shows or hides them by name. Init
 * fills availableBanners, the map from placement name to ad unit in which showing, hiding and the
 * revenue event do their lookups. Show and ShowLast both pass through ShowCustom, which checks the
 * switches and the level, remembers the request and leaves the network calls to ShowById.
 */
#include "scripts/ads/AppLovinBannerController.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "scripts/ads/AdImpressionStats.h"
#include "scripts/ads/AdsController.h"
#include "scripts/ads/AdsPlayer.h"
#include "scripts/ads/AppLovin.h"
#include "sdk/ads/Ads.h"

namespace Game {

namespace {

// A plain cast, so both enums must number the positions alike.
Sdk::BannerPosition SdkPosition(Scheme::PlacementPosition position) {
    return static_cast<Sdk::BannerPosition>(position);
}

const char* PositionName(Scheme::PlacementPosition position) {
    // In the order of the enumerator values 0 to 8; a value outside that range reads as
    // BottomCenter.
    static constexpr const char* names[] = {"TopLeft",    "TopCenter",    "TopRight",
                                            "Centered",   "CenterLeft",   "CenterRight",
                                            "BottomLeft", "BottomCenter", "BottomRight"};
    const auto index = static_cast<std::int32_t>(position);
    return index >= 0 && index <= 8 ? names[index] : "BottomCenter";
}

// The game's name of the banner placement that owns the unit.
std::string PlacementOf(const Engine::OrderedMap<std::string, std::string>& banners,
                        const std::string& adUnitId) {
    // The first match wins when two names share a unit; a unit not in the map is reported as
    // "default".
    for (const auto& [name, id] : banners) {
        if (id == adUnitId)
            return name;
    }
    return "default";
}

}  // namespace

void AppLovinBannerController::Init() {
    Sdk::BannerEvents events;
    events.loaded = [](const std::string&, const Sdk::AdInfo&) { Engine::Log::Message("Banner ad loaded"); };
    events.loadFailed = [](const std::string&, Sdk::AdErrorCode code) {
        Engine::Log::Message("Banner ad failed to load with error code: " +
                             std::string(Sdk::AdErrorCodeName(code)));
    };
    events.clicked = [](const std::string&, const Sdk::AdInfo&) {
        Engine::Log::Message("Banner ad clicked");
    };
    events.revenuePaid = [](const std::string& adUnitId, const Sdk::AdInfo& info) {
        Engine::Log::Message("Banner ad revenue paid");
        AdImpressionStats::SendRevenue(Tav::AdDataType::Banner, PlacementOf(availableBanners, adUnitId),
                                       info);
    };
    Sdk::AdNetwork& network = Sdk::Ads::Current();
    // Set before the first CreateBanner, so no load event is missed.
    network.SetBannerListener(events);
    for (const Scheme::AppLovinPlacementData& placement : *AppLovin::Settings().placements) {
        const std::string* id = placement.TryGetAdUnitId();
        if (placement.type != Scheme::PlacementType::Banner || !id)
            continue;
        // Overwritten on each pass, so the last banner placement stays for Show; one without an ad
        // unit was skipped above.
        appLovinPlacementData.emplace(placement);
        const std::string name = placement.name.value_or(std::string());
        const Scheme::PlacementPosition position = placement.GetBannerPosition();
        Engine::Log::Message(Engine::Format("Create banner {0}:{1}:{2}", name, *id, PositionName(position)));
        network.CreateBanner(*id, SdkPosition(position));
        network.SetBannerPlacement(*id, name);
        availableBanners.set(name, *id);
    }
}

bool AppLovinBannerController::CanShow() {
    // The minimum level itself is enough: with minLevel 3, level 3 shows banners and level 2 does
    // not.
    return AdsPlayer::CurrentLevel() >= AdsController::Config().GetBanner().minLevel;
}

void AppLovinBannerController::ShowCustom(const std::string& bannerName,
                                          Scheme::PlacementPosition bannerPosition,
                                          const std::string& placement) {
    if (AppLovin::IsDisabled() || !AppLovin::isInited)
        return;
    const std::string* id = availableBanners.find(bannerName);
    if (!id || !CanShow())
        return;
    // Stored after the checks, so a refused show leaves the last position and placement for
    // ShowLast.
    currentBannerPlacement = placement;
    currentBannerPosition = bannerPosition;
    shownBanner = bannerName;
    ShowById(*id, bannerPosition, placement);
}

void AppLovinBannerController::ShowLast(const std::string& bannerName) {
    // Before any successful ShowCustom this means BottomCenter and an empty placement. The
    // placement argument refers to the very string that ShowCustom assigns to, and the
    // self-assignment leaves it unchanged.
    ShowCustom(bannerName, currentBannerPosition, currentBannerPlacement);
}

void AppLovinBannerController::Show(const std::string& bannerName) {
    if (appLovinPlacementData)
        ShowCustom(bannerName, appLovinPlacementData->GetBannerPosition(),
                   appLovinPlacementData->name.value_or(std::string()));
}

// Checks nothing and does not update shownBanner; a caller that needs the switches and the level
// honoured goes through ShowCustom.
void AppLovinBannerController::ShowById(const std::string& adUnitId, Scheme::PlacementPosition bannerPosition,
                                        const std::string& placement) {
    Engine::Log::Message(
        Engine::Format("Show banner {0}, {1}, {2}", adUnitId, PositionName(bannerPosition), placement));
    Sdk::AdNetwork& network = Sdk::Ads::Current();
    network.ShowBanner(adUnitId);
    network.UpdateBannerPosition(adUnitId, SdkPosition(bannerPosition));
    network.SetBannerPlacement(adUnitId, placement);
}

void AppLovinBannerController::Hide(const std::string& bannerName) {
    if (const std::string* id = availableBanners.find(bannerName)) {
        Sdk::Ads::Current().HideBanner(*id);
        // Hiding another banner leaves the record alone. The clear comes last, as bannerName may
        // be the reference that ShownBanner returned.
        if (shownBanner == bannerName)
            shownBanner.clear();
    }
}

void AppLovinBannerController::HideAll() {
    // Goes through the whole map, as more than one banner can be up: showing one here does not
    // hide another. Position and placement stay for ShowLast.
    for (const auto& [name, id] : availableBanners)
        Sdk::Ads::Current().HideBanner(id);
    shownBanner.clear();
}

void AppLovinBannerController::Reset() {
    appLovinPlacementData.reset();
    shownBanner.clear();
    currentBannerPlacement.clear();
    currentBannerPosition = Scheme::PlacementPosition::BottomCenter;
    availableBanners.clear();
}

}  // namespace Game

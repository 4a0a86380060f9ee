/*
 * Tracks the ad units of one format from the first load to the retries. Init fills a map keyed by
 * placement name; SDK events bring only the unit id, so their lookups walk the map. The failure
 * count grows with each failed load, goes back to 0 on success and sets the next pause.
 */
#include "scripts/ads/FullscreenAdUnits.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/TimeSpan.h"
#include "libs/core/DelayedCall.h"
#include "scripts/ads/AppLovin.h"

namespace Game {

FullscreenAdUnits::FullscreenAdUnits(Scheme::PlacementType type, const char* label, Loader load)
    : type_(type), label_(label), load_(std::move(load)) {}

void FullscreenAdUnits::Init() {
    for (const Scheme::AppLovinPlacementData& placement : *AppLovin::Settings().placements) {
        const std::string* id = placement.TryGetAdUnitId();
        if (placement.type != type_ || !id)
            continue;
        // A placement without a name is kept under the empty name.
        const std::string name = placement.name.value_or(std::string());
        Engine::Log::Message(std::string("Create ") + label_ + " " + name + ":" + *id);
        Load(*id);
        units_.set(name, Unit{*id, 0});
    }
}

const std::string* FullscreenAdUnits::ReadyUnit(
    const std::string& name, const Engine::Delegate<bool(const std::string&)>& isLoaded) const {
    const Unit* unit = units_.find(name);
    // The pointer leads into `units_`, so it must not be kept across a change of the map.
    return unit && isLoaded(unit->adUnitId) ? &unit->adUnitId : nullptr;
}

std::string FullscreenAdUnits::GetPlacementName(const std::string& adUnitId) const {
    for (const auto& [name, unit] : units_) {
        if (unit.adUnitId == adUnitId)
            return name;
    }
    return "default";
}

FullscreenAdUnits::Unit* FullscreenAdUnits::FindByUnit(const std::string& adUnitId) {
    for (auto& [name, unit] : units_) {
        if (unit.adUnitId == adUnitId)
            return &unit;
    }
    return nullptr;
}

void FullscreenAdUnits::WhenLoaded(const std::string& adUnitId) {
    if (Unit* unit = FindByUnit(adUnitId))
        unit->loadingAttempt = 0;
}

void FullscreenAdUnits::WhenLoadFailed(const std::string& adUnitId) {
    double seconds = 10.0;
    if (Unit* unit = FindByUnit(adUnitId)) {
        ++unit->loadingAttempt;
        // The count is raised first: the first failure waits 2 s, the second 4 s, the fifth and
        // later ones 32 s.
        seconds = static_cast<double>(1 << std::min(5, unit->loadingAttempt));
    }
    // The callback holds a copy of the loader instead of `this`, so it does not depend on this
    // object's lifetime.
    const Loader load = load_;
    VardixGames::Core::DelayedCall::Once(Engine::Action([load, adUnitId] { load(adUnitId); }),
                                         Engine::TimeSpan::FromSeconds(seconds));
}

}  // namespace Game

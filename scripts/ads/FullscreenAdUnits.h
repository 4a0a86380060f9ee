#pragma once
// The loaded-in-the-background units of one full-screen format: the game's placement names with
// their ad unit ids and failed loads in a row, and the load retry with a growing pause.

#include <cstdint>
#include <string>

#include "engine/base/Delegate.h"
#include "engine/base/OrderedMap.h"
#include "scripts/scheme/PlacementType.h"

namespace Game {

class FullscreenAdUnits {
public:
    using Loader = Engine::Delegate<void(const std::string& adUnitId)>;

    struct Unit {
        std::string adUnitId;
        std::int32_t loadingAttempt = 0;
    };

    // `label` names the format in the log ("interstitial", "rewarded").
    FullscreenAdUnits(Scheme::PlacementType type, const char* label, Loader load);

    // Every placement of the format with an ad unit id of this platform, each loading.
    void Init();
    // The unit of a known name whose ad the network has loaded.
    const std::string* ReadyUnit(const std::string& name,
                                 const Engine::Delegate<bool(const std::string&)>& isLoaded) const;
    // The game's placement name owning the unit, "default" for none.
    std::string GetPlacementName(const std::string& adUnitId) const;

    void WhenLoaded(const std::string& adUnitId);
    // Loads again after 2^min(5, failures in a row) seconds, 10 s for a unit of no placement.
    void WhenLoadFailed(const std::string& adUnitId);
    void Load(const std::string& adUnitId) const { load_(adUnitId); }

    void Clear() { units_.clear(); }

private:
    Unit* FindByUnit(const std::string& adUnitId);

    Scheme::PlacementType type_;
    const char* label_;
    Loader load_;
    Engine::OrderedMap<std::string, Unit> units_;
};

}  // namespace Game

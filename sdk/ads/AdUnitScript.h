#pragma once
// How one simulated ad unit behaves: its fill, timings, display failures, the order of a rewarded
// ad's closing events and the ad information it reports.

#include <optional>
#include <string>

#include "sdk/ads/AdTypes.h"

namespace Sdk {

// RewardTwiceThenHidden: a network that reports one reward twice.
enum class RewardOrder { RewardThenHidden, HiddenThenReward, RewardTwiceThenHidden, NoReward };

struct AdUnitScript {
    int failFirstLoads = 0;  // the first N loads fail with loadError
    bool neverFill = false;  // every load fails with loadError
    AdErrorCode loadError = AdErrorCode::NoFill;
    double loadSeconds = 0.0;                 // from a load to its answer (at least one frame)
    std::optional<AdErrorCode> displayError;  // every show fails with it
    double adSeconds = 0.0;  // a full-screen ad's length; closed earlier, a rewarded ad gives nothing
    RewardOrder rewardOrder = RewardOrder::RewardThenHidden;

    std::string networkName = "Simulated";
    std::string networkPlacement = "simulated_placement";
    std::string creativeIdentifier = "simulated_creative";
    std::string waterfallName = "Default Waterfall";
    double revenue = 0.0123;
    std::string revenuePrecision = "exact";
    AdReward reward{"coins", 1};
};

}  // namespace Sdk

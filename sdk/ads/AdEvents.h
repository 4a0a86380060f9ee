#pragma once
// The callbacks an ad format reports through; an empty one is not subscribed. They all arrive
// on the main thread, on a later frame than the call they answer.

#include <string>

#include "engine/base/Delegate.h"
#include "sdk/ads/AdTypes.h"

namespace Sdk {

using AdEvent = Engine::Delegate<void(const std::string& adUnitId, const AdInfo& info)>;
using AdLoadFailedEvent = Engine::Delegate<void(const std::string& adUnitId, AdErrorCode code)>;
using AdDisplayFailedEvent =
    Engine::Delegate<void(const std::string& adUnitId, AdErrorCode code, const AdInfo& info)>;
using AdRewardEvent =
    Engine::Delegate<void(const std::string& adUnitId, const AdReward& reward, const AdInfo& info)>;

struct BannerEvents {
    AdEvent loaded;
    AdLoadFailedEvent loadFailed;
    AdEvent clicked;
    AdEvent revenuePaid;
};

struct FullscreenAdEvents {
    AdEvent loaded;
    AdLoadFailedEvent loadFailed;
    AdDisplayFailedEvent displayFailed;
    AdEvent displayed;
    AdEvent clicked;
    AdEvent hidden;
    AdEvent revenuePaid;
    AdRewardEvent rewardReceived;  // rewarded ads only
};

}  // namespace Sdk

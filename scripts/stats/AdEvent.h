#pragma once
// What the ad statistics events share: which ad unit of which network served which placement.

#include <string>

#include "libs/core/StatEvent.h"
#include "scripts/stats/AdDataType.h"

namespace Tav {

class AdEvent : public VardixGames::Core::StatEvent {
public:
    AdDataType type = AdDataType::Banner;
    std::string source;
    std::string countryCode;
    std::string networkName;
    std::string identifier;
    std::string placement;
    std::string context;

protected:
    AdEvent() = default;
};

}  // namespace Tav

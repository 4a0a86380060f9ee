#pragma once
// Statistics event: an ad impression earned revenue.

#include <string>

#include "libs/core/StatEvent.h"
#include "scripts/stats/AdDataType.h"

namespace Tav {

class AdRevenueEvent : public VardixGames::Core::StatEvent {
public:
    std::string GetName() const override { return "ad_revenue"; }

    AdDataType type = AdDataType::Banner;
    std::string source;
    std::string countryCode;
    double revenue = 0;
    std::string currency;
    std::string networkName;
    std::string networkPlacement;
    std::string identifier;
    std::string placement;
    std::string context;
    std::string precision;
};

}  // namespace Tav

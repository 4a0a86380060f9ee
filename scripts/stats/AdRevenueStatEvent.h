#pragma once
// Statistics-server event: a paid ad impression and what it earned.

#include <cstdint>
#include <string>

#include "scripts/stats/VardixStatEvent.h"

namespace Game {

class AdRevenueStatEvent : public VardixStatEvent {
public:
    std::string GetName() const override { return "ad_revenue"; }
    void Fill(IStatReceiver& receiver) const override;

    std::string formatType;
    std::string placement;
    std::string source;
    std::string waterfallInfo;
    std::string networkName;
    std::string networkPlacement;
    std::string adUnitId;
    std::string creativeId;
    std::int32_t costUsd = 0;
    std::string precision;
};

}  // namespace Game

#include "scripts/ads/AdImpressionStats.h"

#include "libs/core/Stats.h"
#include "scripts/ads/AppLovin.h"
#include "scripts/stats/AdRevenueEvent.h"
#include "scripts/stats/AdRevenueStatEvent.h"
#include "scripts/stats/AdShownEvent.h"
#include "scripts/stats/AdTapEvent.h"
#include "scripts/stats/VardixStats.h"

namespace Game {

namespace {

void Fill(Tav::AdEvent& event, Tav::AdDataType type, const std::string& placement, const Sdk::AdInfo& info) {
    event.type = type;
    event.source = AppLovin::SourceName;
    event.countryCode = AppLovin::CountryCode();
    event.networkName = info.networkName;
    event.identifier = info.adUnitIdentifier;
    event.placement = placement;
    event.context = info.placement;
}

const char* ServerFormatName(Tav::AdDataType type) {
    switch (type) {
        case Tav::AdDataType::Banner:
            return "banner";
        case Tav::AdDataType::Interstitial:
            return "interstitial";
        case Tav::AdDataType::Rewarded:
            return "reward";
    }
    return "";
}

}  // namespace

void AdImpressionStats::SendShown(Tav::AdDataType type, const std::string& placement,
                                  const Sdk::AdInfo& info) {
    Tav::AdShownEvent event;
    Fill(event, type, placement, info);
    VardixGames::Core::Stats::Send(event);
}

void AdImpressionStats::SendTap(Tav::AdDataType type, const std::string& placement, const Sdk::AdInfo& info) {
    Tav::AdTapEvent event;
    Fill(event, type, placement, info);
    VardixGames::Core::Stats::Send(event);
}

void AdImpressionStats::SendRevenue(Tav::AdDataType type, const std::string& placement,
                                    const Sdk::AdInfo& info) {
    Tav::AdRevenueEvent revenue;
    revenue.type = type;
    revenue.source = AppLovin::SourceName;
    revenue.countryCode = AppLovin::CountryCode();
    revenue.revenue = info.revenue;
    revenue.currency = "USD";
    revenue.networkName = info.networkName;
    revenue.networkPlacement = info.networkPlacement;
    revenue.identifier = info.adUnitIdentifier;
    revenue.placement = placement;
    revenue.context = info.placement;
    revenue.precision = info.revenuePrecision;
    VardixGames::Core::Stats::Send(revenue);

    AdRevenueStatEvent stat;
    stat.formatType = ServerFormatName(type);
    stat.placement = info.placement;
    stat.source = AppLovin::SourceName;
    stat.waterfallInfo = info.waterfallName;
    stat.networkName = info.networkName;
    stat.networkPlacement = info.networkPlacement;
    stat.adUnitId = info.adUnitIdentifier;
    stat.creativeId = info.creativeIdentifier;
    stat.costUsd = AppLovin::ConvertRevenueToInt(info.revenue);
    stat.precision = info.revenuePrecision;
    VardixStats::Send(stat);
}

}  // namespace Game

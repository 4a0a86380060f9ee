#include "scripts/stats/AdRevenueStatEvent.h"

namespace Game {

void AdRevenueStatEvent::Fill(IStatReceiver& receiver) const {
    VardixStatEvent::Fill(receiver);
    receiver.Add("format_type", formatType);
    receiver.Add("placement", placement);
    receiver.Add("source", source);
    receiver.Add("waterfall_info", waterfallInfo);
    receiver.Add("network_name", networkName);
    receiver.Add("network_placement", networkPlacement);
    receiver.Add("ad_unit_id", adUnitId);
    receiver.Add("creative_id", creativeId);
    receiver.Add("cost_usd", costUsd);
    receiver.Add("precision", precision);
}

}  // namespace Game

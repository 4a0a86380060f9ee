#include "sdk/singular/SimulatedSingular.h"

#include "engine/base/Log.h"

namespace Sdk {

SimulatedSingular& SimulatedSingular::Shared() {
    static SimulatedSingular* singular = new SimulatedSingular;  // outlives every static user
    return *singular;
}

void SimulatedSingular::Reset() {
    calls_.Clear();
    configured_ = false;
    started_ = false;
}

void SimulatedSingular::WarnUnlessStarted(std::string_view call) const {
    if (!started_)
        Engine::Log::Warning("[Singular] " + std::string(call) + " before Start");
}

void SimulatedSingular::Configure(const SingularOptions& options) {
    calls_.Add("Configure",
               {{"apiKey", CallLog::Presence(options.apiKey)},
                {"apiSecret", CallLog::Presence(options.apiSecret)},
                {"waitForTrackingAuthorizationSeconds", options.waitForTrackingAuthorizationSeconds},
                {"collectOaid", options.collectOaid}});
    configured_ = !options.apiKey.empty() && !options.apiSecret.empty();
}

void SimulatedSingular::Start() {
    calls_.Add("Start");
    if (!configured_) {
        Engine::Log::Warning("[Singular] Start without a key and secret; not started");
        return;
    }
    started_ = true;
}

void SimulatedSingular::Event(const std::string& name) {
    WarnUnlessStarted("Event");
    calls_.Add("Event", {{"name", name}});
}

void SimulatedSingular::AdRevenue(const SingularAdRevenue& revenue) {
    WarnUnlessStarted("AdRevenue");
    calls_.Add("AdRevenue", {{"adPlatform", revenue.adPlatform},
                             {"currency", revenue.currency},
                             {"revenue", revenue.revenue},
                             {"networkName", revenue.networkName},
                             {"adType", revenue.adType},
                             {"adUnitId", revenue.adUnitId}});
}

}  // namespace Sdk

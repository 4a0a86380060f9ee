#pragma once
// The Singular attribution SDK as the game calls it: options (key, secret, the wait for tracking
// authorisation, OAID collection), start, events by name and ad revenue.

#include <string>

namespace Sdk {

struct SingularOptions {
    std::string apiKey;
    std::string apiSecret;
    int waitForTrackingAuthorizationSeconds = 0;
    bool collectOaid = false;
};

struct SingularAdRevenue {
    std::string adPlatform;
    std::string currency;
    double revenue = 0.0;
    std::string networkName;
    std::string adType;
    std::string adUnitId;
};

class SingularAttribution {
public:
    virtual ~SingularAttribution() = default;

    virtual void Configure(const SingularOptions& options) = 0;
    virtual void Start() = 0;
    virtual void Event(const std::string& name) = 0;
    virtual void AdRevenue(const SingularAdRevenue& revenue) = 0;
};

}  // namespace Sdk

#pragma once
// The platform's prompt for permission to track the player across apps: its current status,
// a request that answers with the new status, and the advertising identifier.

#include <string>
#include <string_view>

#include "engine/base/Delegate.h"

namespace Sdk {

enum class TrackingAuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

// "NOT_DETERMINED", "RESTRICTED", "DENIED", "AUTHORIZED".
std::string_view TrackingAuthorizationStatusName(TrackingAuthorizationStatus status);

class TrackingAuthorization {
public:
    using Callback = Engine::Delegate<void(TrackingAuthorizationStatus status)>;

    virtual ~TrackingAuthorization() = default;

    virtual TrackingAuthorizationStatus Status() const = 0;
    virtual void RequestAuthorization(const Callback& done) = 0;
    virtual std::string AdvertisingIdentifier() const = 0;
};

}  // namespace Sdk

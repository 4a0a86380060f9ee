#include "sdk/att/SimulatedTrackingAuthorization.h"

namespace Sdk {

std::string_view TrackingAuthorizationStatusName(TrackingAuthorizationStatus status) {
    switch (status) {
        case TrackingAuthorizationStatus::NotDetermined:
            return "NOT_DETERMINED";
        case TrackingAuthorizationStatus::Restricted:
            return "RESTRICTED";
        case TrackingAuthorizationStatus::Denied:
            return "DENIED";
        case TrackingAuthorizationStatus::Authorized:
            return "AUTHORIZED";
    }
    return "NOT_DETERMINED";
}

SimulatedTrackingAuthorization& SimulatedTrackingAuthorization::Shared() {
    static SimulatedTrackingAuthorization* att =
        new SimulatedTrackingAuthorization;  // outlives every static user
    return *att;
}

void SimulatedTrackingAuthorization::Reset() {
    answers_.Clear();
    calls_.Clear();
}

void SimulatedTrackingAuthorization::RequestAuthorization(const Callback& done) {
    calls_.Add("RequestAuthorization");
    answers_.Post("RequestAuthorization", [done] {
        if (done.IsAlive())
            done(TrackingAuthorizationStatus::NotDetermined);
    });
}

}  // namespace Sdk

#pragma once
// Tracking authorisation on Linux, where there is none: the status stays "not determined", a
// request answers so on a later frame, and the advertising identifier is all zeros.

#include "sdk/att/TrackingAuthorization.h"
#include "sdk/common/AnswerQueue.h"
#include "sdk/common/CallLog.h"

namespace Sdk {

class SimulatedTrackingAuthorization : public TrackingAuthorization {
public:
    static SimulatedTrackingAuthorization& Shared();
    void Reset();

    const CallLog& Calls() const { return calls_; }

    TrackingAuthorizationStatus Status() const override { return TrackingAuthorizationStatus::NotDetermined; }
    void RequestAuthorization(const Callback& done) override;
    std::string AdvertisingIdentifier() const override { return "00000000-0000-0000-0000-000000000000"; }

private:
    AnswerQueue answers_{"att"};
    CallLog calls_{"att"};
};

}  // namespace Sdk

#pragma once
// Singular for the desktop build: every call recorded in order; the key and secret only as
// given or not. Events before Start are recorded and warned about, since the real SDK drops them.

#include "sdk/common/CallLog.h"
#include "sdk/singular/SingularAttribution.h"

namespace Sdk {

class SimulatedSingular : public SingularAttribution {
public:
    static SimulatedSingular& Shared();
    void Reset();

    bool IsStarted() const { return started_; }
    const CallLog& Calls() const { return calls_; }

    void Configure(const SingularOptions& options) override;
    void Start() override;
    void Event(const std::string& name) override;
    void AdRevenue(const SingularAdRevenue& revenue) override;

private:
    void WarnUnlessStarted(std::string_view call) const;

    CallLog calls_{"singular"};
    bool configured_ = false;
    bool started_ = false;
};

}  // namespace Sdk

#pragma once
// DevToDev for the desktop build: every call recorded in order with its parameters; the
// application key only as given or not. Calls before Initialize are recorded and warned about,
// since the real SDK would drop them.

#include "sdk/common/CallLog.h"
#include "sdk/devtodev/DevToDevAnalytics.h"

namespace Sdk {

class SimulatedDevToDev : public DevToDevAnalytics {
public:
    static SimulatedDevToDev& Shared();
    void Reset();

    bool IsInitialized() const { return initialized_; }
    const CallLog& Calls() const { return calls_; }

    void Initialize(const std::string& appKey) override;
    void CustomEvent(const std::string& name, const Parameters& parameters) override;
    void StartProgressionEvent(const std::string& name) override;
    void EndProgressionEvent(const std::string& name, const ProgressionResult& result) override;
    void LevelUp(int level) override;
    void TutorialStep(int step) override;
    void RealCurrencyPayment(const std::string& orderId, double price, const std::string& productId,
                             const std::string& currencyCode) override;
    void SetUserCardProperty(const std::string& key, std::int64_t value) override;

private:
    void Record(std::string_view name, nlohmann::ordered_json parameters);

    CallLog calls_{"devtodev"};
    bool initialized_ = false;
};

}  // namespace Sdk

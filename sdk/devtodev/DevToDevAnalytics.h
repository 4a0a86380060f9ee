#pragma once
// The DevToDev analytics SDK as the game calls it: start with the application key, custom
// events with typed parameters, progression events, level-ups, tutorial steps, real-money
// payments and user-card properties. It answers nothing.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sdk/common/Parameter.h"

namespace Sdk {

// Resource name -> amount, in the order given.
using ResourceAmounts = std::vector<std::pair<std::string, std::int64_t>>;

struct ProgressionResult {
    bool successfulCompletion = false;
    ResourceAmounts spent;
    ResourceAmounts earned;
};

class DevToDevAnalytics {
public:
    virtual ~DevToDevAnalytics() = default;

    virtual void Initialize(const std::string& appKey) = 0;
    virtual void CustomEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void StartProgressionEvent(const std::string& name) = 0;
    virtual void EndProgressionEvent(const std::string& name, const ProgressionResult& result) = 0;
    virtual void LevelUp(int level) = 0;
    virtual void TutorialStep(int step) = 0;
    virtual void RealCurrencyPayment(const std::string& orderId, double price, const std::string& productId,
                                     const std::string& currencyCode) = 0;
    virtual void SetUserCardProperty(const std::string& key, std::int64_t value) = 0;
};

}  // namespace Sdk

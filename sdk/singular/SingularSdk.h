#pragma once
// The Singular SDK's component: it lives on a scene object, holds the options the game sets on
// it and passes them, the start and every event to the SDK behind Singular::Current().

#include <string>

#include "engine/scene/Component.h"
#include "sdk/singular/SingularAttribution.h"

namespace Sdk {

class SingularSdk : public Engine::Component {
public:
    SingularOptions options;

    // Hands the options over and starts the SDK.
    void InitializeSingularSdk();
    void SendEvent(const std::string& name);
    void AdRevenue(const SingularAdRevenue& revenue);
};

}  // namespace Sdk

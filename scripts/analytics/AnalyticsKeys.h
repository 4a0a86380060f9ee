#pragma once
// The analytics SDKs' keys are deployment settings, read from the environment and never shipped
// in the source nor written to the log: WC_DEVTODEV_APP_KEY, WC_SINGULAR_KEY, WC_SINGULAR_SECRET.
// Empty when not set.

#include <string>

namespace Game {

class AnalyticsKeys {
public:
    AnalyticsKeys() = delete;

    static std::string DevToDevAppKey();
    static std::string SingularKey();
    static std::string SingularSecret();
};

}  // namespace Game

/*
 * Reads each key from the process environment anew on every call.
 */
#include "scripts/analytics/AnalyticsKeys.h"

#include <cstdlib>

namespace Game {

namespace {

std::string Setting(const char* name) {
    // getenv gives null for a variable that is not set, and a std::string must not be built from
    // null.
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string AnalyticsKeys::DevToDevAppKey() {
    return Setting("WC_DEVTODEV_APP_KEY");
}

std::string AnalyticsKeys::SingularKey() {
    return Setting("WC_SINGULAR_KEY");
}

std::string AnalyticsKeys::SingularSecret() {
    return Setting("WC_SINGULAR_SECRET");
}

}  // namespace Game

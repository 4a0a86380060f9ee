/*
 * Reads the environment on each call; a variable set to empty text counts as unset.
 */
#include "scripts/scheme/SupportConfigData.h"

#include <cstdlib>

namespace Scheme {

std::string SupportConfigData::DefaultEmailAddress() {
    const char* setting = std::getenv("WC_SUPPORT_EMAIL");
    return setting && *setting ? std::string(setting) : std::string("support@example.com");
}

}  // namespace Scheme

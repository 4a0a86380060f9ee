#pragma once
// The "support" configuration: the address of the support mail.

#include <cstdint>
#include <string>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"

namespace Scheme {

struct SupportConfigData : VersionedConfig {
    // The build's address, used when the shipped file gives none: WC_SUPPORT_EMAIL when the
    // deployment sets it, else the placeholder of the build.
    static std::string DefaultEmailAddress();

    VardixGames::Json::NullableString emailAddress = DefaultEmailAddress();

    bool operator==(const SupportConfigData&) const = default;

    VARDIX_JSON_RECORD(SupportConfigData, emailAddress, version)
};

}  // namespace Scheme

#pragma once
// The banner rules of the "ads" configuration.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct BannerConfigData {
    std::int32_t minLevel = 3;

    bool operator==(const BannerConfigData&) const = default;

    VARDIX_JSON_RECORD(BannerConfigData, minLevel)
};

}  // namespace Scheme

#pragma once
// The game server's answer to the country lookup.

#include <optional>

#include "libs/json/BaseResponse.h"
#include "libs/json/JsonRecord.h"
#include "scripts/scheme/GeoInfo.h"

namespace Scheme {

struct GeoInfoResponse : BaseResponse {
    std::optional<GeoInfo> data;

    // A successful answer is usable only with a country in it.
    bool HasRequiredData() const { return data && data->country && !data->country->empty(); }

    bool operator==(const GeoInfoResponse&) const = default;

    VARDIX_JSON_RECORD(GeoInfoResponse, data, status, version, timestamp)
};

}  // namespace Scheme

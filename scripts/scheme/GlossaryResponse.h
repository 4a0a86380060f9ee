#pragma once
// The game server's answer to a word-definition lookup.

#include <optional>

#include "libs/json/BaseResponse.h"
#include "libs/json/JsonRecord.h"
#include "scripts/scheme/ResponseData.h"

namespace Scheme {

struct GlossaryResponse : BaseResponse {
    std::optional<ResponseData> data;

    bool HasRequiredData() const { return data.has_value(); }

    bool operator==(const GlossaryResponse&) const = default;

    VARDIX_JSON_RECORD(GlossaryResponse, data, status, version, timestamp)
};

}  // namespace Scheme

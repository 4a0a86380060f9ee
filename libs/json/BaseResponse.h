#pragma once
// The envelope of every answer of the game and billing servers: the server's result code, its
// version text and its clock. A response record lists its own members first, then these three.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct BaseResponse {
    std::int32_t status = 0;
    VardixGames::Json::NullableString version;
    std::int64_t timestamp = 0;  // milliseconds since 1970-01-01 UTC

    bool IsSuccess() const { return status == 200; }

    bool operator==(const BaseResponse&) const = default;

    VARDIX_JSON_RECORD(BaseResponse, status, version, timestamp)
};

}  // namespace Scheme

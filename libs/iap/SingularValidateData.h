/*
 * Forms the singular part of a validation's stat; IAPServer::ValidateReceipt overwrites aifa,
 * asid, andi and amid from DeviceInfo before sending.
 */
#pragma once
// The attribution ids sent with a receipt validation.

#include <cstdint>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace VardixGames::IAP {

struct SingularValidateData {
    VardixGames::Json::NullableString aifa;
    VardixGames::Json::NullableString asid;
    VardixGames::Json::NullableString andi;
    VardixGames::Json::NullableString amid;
    // ValidateReceipt leaves idfa, idfv and att as the caller set them.
    VardixGames::Json::NullableString idfa;
    VardixGames::Json::NullableString idfv;
    std::int32_t att = 0;

    bool operator==(const SingularValidateData&) const = default;

    VARDIX_JSON_RECORD(SingularValidateData, aifa, asid, andi, amid, idfa, idfv, att)
};

}  // namespace VardixGames::IAP

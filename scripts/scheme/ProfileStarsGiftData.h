#pragma once
// The stars gift's save record (store key "StarsGift"): the stage and the stars toward it.

#include <cstdint>

#include "libs/json/JsonRecord.h"

namespace Scheme {

struct ProfileStarsGiftData {
    std::int32_t Index = 0;
    std::int32_t Stars = 0;
    bool WasStartShown = false;

    bool operator==(const ProfileStarsGiftData&) const = default;

    VARDIX_JSON_RECORD(ProfileStarsGiftData, Index, Stars, WasStartShown)
};

}  // namespace Scheme

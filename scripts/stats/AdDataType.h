#pragma once
// The format of an ad in the ad statistics events.

#include <cstdint>
#include <string>

namespace Tav {

enum class AdDataType : std::int32_t {
    Banner = 0,
    Interstitial = 1,
    Rewarded = 2,
};

// The format's name as the analytics services take it ("Banner", "Interstitial", "Rewarded").
inline std::string AdDataTypeName(AdDataType type) {
    switch (type) {
        case AdDataType::Banner:
            return "Banner";
        case AdDataType::Interstitial:
            return "Interstitial";
        case AdDataType::Rewarded:
            return "Rewarded";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Tav

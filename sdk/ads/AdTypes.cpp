/*
 * Gives ad formats and error codes their names as views of string literals, which stay valid for
 * the whole run.
 */
#include "sdk/ads/AdTypes.h"

namespace Sdk {

std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. With no default
    // case, compilers can warn about a format missing above.
    return "Unknown";
}

std::string_view AdErrorCodeName(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::Unspecified:
            return "Unspecified";
        case AdErrorCode::NoFill:
            return "NoFill";
        case AdErrorCode::NetworkError:
            return "NetworkError";
        case AdErrorCode::NetworkTimeout:
            return "NetworkTimeout";
        case AdErrorCode::NotInitialized:
            return "NotInitialized";
        case AdErrorCode::NotReady:
            return "NotReady";
        case AdErrorCode::AlreadyShowing:
            return "AlreadyShowing";
    }
    return "Unknown";
}

}  // namespace Sdk

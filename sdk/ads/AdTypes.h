#pragma once
// The ad network's plain values: formats, banner positions, error codes and what it tells about
// an ad it loaded or showed.

#include <string>
#include <string_view>

namespace Sdk {

enum class AdFormat { Banner, Interstitial, Rewarded };

// The numbers are the game's placement positions.
enum class BannerPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8
};

enum class AdErrorCode {
    Unspecified,
    NoFill,
    NetworkError,
    NetworkTimeout,
    NotInitialized,
    NotReady,
    AlreadyShowing
};

std::string_view AdFormatName(AdFormat format);
std::string_view AdErrorCodeName(AdErrorCode code);

// What the network reports with every event of an ad.
struct AdInfo {
    std::string adUnitIdentifier;
    AdFormat format = AdFormat::Interstitial;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;  // the placement text the show was given
    std::string creativeIdentifier;
    double revenue = 0.0;  // US dollars
    std::string revenuePrecision;
    std::string waterfallName;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// Sent with the initialised event.
struct AdNetworkConfiguration {
    std::string countryCode;
};

}  // namespace Sdk

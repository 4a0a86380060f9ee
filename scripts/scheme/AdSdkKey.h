#pragma once
// The ad network's SDK key is a deployment setting, not data of the game: the environment variable
// WC_AD_SDK_KEY, else the file named by WC_AD_SDK_KEY_FILE (its first line), else whatever the
// shipped settings carry. The key is never written to the log; Describe says only whether it is set.

#include <optional>
#include <string>

#include "scripts/scheme/AppLovinSettingsData.h"

namespace Scheme {

class AdSdkKey {
public:
    static std::optional<std::string> Resolve(const AppLovinSettingsData& shipped);
    // "set (N characters)" or "not set", for log lines.
    static std::string Describe(const std::optional<std::string>& key);
};

}  // namespace Scheme

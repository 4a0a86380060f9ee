#include "scripts/scheme/AdSdkKey.h"

#include <cstdlib>
#include <fstream>

namespace Scheme {

namespace {
std::optional<std::string> NonEmpty(std::string value) {
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' ')) {
        value.pop_back();
    }
    return value.empty() ? std::nullopt : std::optional<std::string>(std::move(value));
}
}  // namespace

std::optional<std::string> AdSdkKey::Resolve(const AppLovinSettingsData& shipped) {
    if (const char* key = std::getenv("WC_AD_SDK_KEY")) {
        if (std::optional<std::string> value = NonEmpty(key)) {
            return value;
        }
    }
    if (const char* file = std::getenv("WC_AD_SDK_KEY_FILE")) {
        std::ifstream in(file);
        std::string line;
        if (in && std::getline(in, line)) {
            if (std::optional<std::string> value = NonEmpty(line)) {
                return value;
            }
        }
    }
    return shipped.sdkKey ? NonEmpty(*shipped.sdkKey) : std::nullopt;
}

std::string AdSdkKey::Describe(const std::optional<std::string>& key) {
    return key ? "set (" + std::to_string(key->size()) + " characters)" : "not set";
}

}  // namespace Scheme

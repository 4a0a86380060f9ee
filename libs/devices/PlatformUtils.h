#pragma once
// What device the game runs on: the platform name the configuration is keyed by, a stable device
// id, the advertising id and the OS version. Each id is cached for the run once it is known.

#include <string>

namespace VardixGames::Core {

class PlatformUtils {
public:
    PlatformUtils() = delete;

    // Always "android": ad units, store ids and test filters are configured under that name.
    static std::string GetName() { return "android"; }
    // The platform's id for this app; when asking fails, the engine's device id in lower case.
    // An empty id is returned but not cached, so the next call asks again.
    static std::string GetDeviceId();
    // The advertising id, or "notset" (not cached) while there is none.
    static std::string GetAdsId();
    // Empty when there is no advertising id.
    static std::string GetSystemAdsId();
    static std::string GetOSVersion();

    // Forgets the cached ids (tests).
    static void Reset();
};

}  // namespace VardixGames::Core

#pragma once
// Firebase at start-up and for push messages: the analytics user id, then the dependency check,
// the installation token, the remote-configuration fetch and its activation; from then on the
// activated values serve the configuration loader. Tokens are stored, never logged.

#include <string>

#include "engine/base/Delegate.h"

namespace Game {

class FirebaseManager {
public:
    FirebaseManager() = delete;

    static constexpr double CacheSeconds = 12 * 60 * 60;

    // False until the remote-configuration step has finished.
    static inline bool isReady = false;

    // `completeHandler` runs once, on the main thread, when the manager is ready; never when the
    // dependency check fails. With the profile's debug setting nothing is served from the cache.
    static void Init(const Engine::Action& completeHandler);
    // Automatic token registration of the messaging service, and its two events.
    static void SubscribeFirebaseMessaging();

    // Not ready, no handler, no remote values (tests).
    static void Reset();

private:
    static void WhenDependencies(bool available);
    static void WhenTokenReceived(bool received, const std::string& token);
    static void WhenFetchResult();
    static void Ready();
};

}  // namespace Game

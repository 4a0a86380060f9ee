#pragma once
// Remote configuration at start-up: checks Firebase's dependencies, fetches and activates the
// remote values, and from then on serves them to the configuration loader.

#include "engine/base/Delegate.h"

namespace Game {

class FirebaseManager {
public:
    FirebaseManager() = delete;

    static constexpr double CacheSeconds = 12 * 60 * 60;

    // True once the remote values are fetched and activated.
    static inline bool isReady = false;

    // `completeHandler` runs once, on the main thread, when the manager is ready; never when the
    // dependency check fails. In debug mode nothing is served from the cache.
    static void Init(const Engine::Action& completeHandler, bool debug);

    // Not ready, no remote values (tests).
    static void Reset();
};

}  // namespace Game

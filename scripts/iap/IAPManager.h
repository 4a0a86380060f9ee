#pragma once
// The store's side of the game, started by the preloader. Purchases go through the profile for
// now; this only records that the start-up reached it.

namespace Game {

class IAPManager {
public:
    IAPManager() = delete;

    static inline bool isInitialized = false;

    static void Init() { isInitialized = true; }
};

}  // namespace Game

#pragma once
// The Apple store: the framework's own transaction id names the payment, restores go through
// the framework. The game never creates it on this platform.

#include "libs/iap/FrameworkStore.h"

namespace VardixGames::IAP {

class StoreIOS : public FrameworkStore {
public:
    StoreIOS() : FrameworkStore({.environment = "production", .restoresThroughFramework = true}) {}
};

}  // namespace VardixGames::IAP

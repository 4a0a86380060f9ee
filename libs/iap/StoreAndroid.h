#pragma once
// The Google Play store: deferred purchases wait, the billing server's transaction id names
// the payment, restores go through the framework.

#include "libs/iap/FrameworkStore.h"

namespace VardixGames::IAP {

class StoreAndroid : public FrameworkStore {
public:
    StoreAndroid()
        : FrameworkStore({.environment = "production",
                          .logsProducts = true,
                          .checksDeferred = true,
                          .usesServerTransactionId = true,
                          .restoresThroughFramework = true}) {}
};

}  // namespace VardixGames::IAP

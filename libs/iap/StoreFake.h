#pragma once
// The development store: the services start in the "development" environment, and a restore
// succeeds and completes at once. The game never creates it.

#include "libs/iap/FrameworkStore.h"

namespace VardixGames::IAP {

class StoreFake : public FrameworkStore {
public:
    StoreFake() : FrameworkStore({.environment = "development"}) {}
};

}  // namespace VardixGames::IAP

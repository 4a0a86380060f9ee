#pragma once
// What the framework calls back on the game's store, always on the main thread and on a later
// frame than the call it answers. An empty callback is not listened to.

#include <string>

#include "engine/base/Delegate.h"
#include "sdk/store/StoreTypes.h"

namespace Sdk {

struct StoreListener {
    Engine::Action initialized;
    Engine::Delegate<void(InitializationFailureReason reason, const std::string& message)> initializeFailed;
    // Every new purchase, and after each start every purchase still unconfirmed.
    Engine::Delegate<ProcessingResult(const StoreProduct& product)> processPurchase;
    Engine::Delegate<void(const StoreProduct& product, PurchaseFailureReason reason)> purchaseFailed;
};

}  // namespace Sdk

#pragma once
// The simulated store's purchase sheet in a window: it shows the product with Buy, Cancel,
// Decline and Pay later, and reports the player's choice once. The window's UI implements it.

#include "engine/base/Delegate.h"
#include "sdk/store/StoreTypes.h"

namespace Sdk {

enum class SheetChoice { Buy, Cancel, Decline, PayLater, Unknown };

class PurchaseSheet {
public:
    using Answer = Engine::Delegate<void(SheetChoice choice)>;

    virtual ~PurchaseSheet() = default;
    virtual void Show(const StoreProduct& product, const Answer& answer) = 0;
};

}  // namespace Sdk

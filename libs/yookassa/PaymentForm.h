#pragma once
// What the web store needs of its payment form: open it for the store's purchase in progress.
// The form lives on a screen, so the store checks that it still exists before using it again.

#include "engine/base/Lifetime.h"

namespace Yookassa {

class StoreYookassa;

class PaymentForm {
public:
    virtual ~PaymentForm() = default;

    virtual void Show(StoreYookassa& store) = 0;
    virtual Engine::LifeWatch FormLife() const = 0;
};

}  // namespace Yookassa

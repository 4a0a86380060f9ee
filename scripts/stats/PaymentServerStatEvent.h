#pragma once
// Statistics-server event: a purchase reached the payment server.

#include <cstdint>
#include <string>

#include "scripts/stats/VardixStatEvent.h"

namespace Game {

class PaymentServerStatEvent : public VardixStatEvent {
public:
    std::string GetName() const override { return "payment_server"; }
    void Fill(IStatReceiver& receiver) const override;

    bool isPurchaseRestore = false;
};

}  // namespace Game

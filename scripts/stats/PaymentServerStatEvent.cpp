#include "scripts/stats/PaymentServerStatEvent.h"

namespace Game {

void PaymentServerStatEvent::Fill(IStatReceiver& receiver) const {
    VardixStatEvent::Fill(receiver);
    receiver.Add("is_purchase_restore", isPurchaseRestore);
}

}  // namespace Game

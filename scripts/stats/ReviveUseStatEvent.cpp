#include "scripts/stats/ReviveUseStatEvent.h"

namespace Game {

void ReviveUseStatEvent::Fill(IStatReceiver& receiver) const {
    VardixStatEvent::Fill(receiver);
    receiver.Add("type", type);
}

}  // namespace Game

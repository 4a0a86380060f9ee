#include "scripts/stats/VisitStatEvent.h"

namespace Game {

void VisitStatEvent::Fill(IStatReceiver& receiver) const {
    VardixStatEvent::Fill(receiver);
    FillDevice(receiver);
}

}  // namespace Game

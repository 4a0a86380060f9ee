#include "scripts/stats/AbTestStartStatEvent.h"

namespace Game {

void AbTestStartStatEvent::Fill(IStatReceiver& receiver) const {
    VardixStatEvent::Fill(receiver);
    receiver.Add("name", name);
    receiver.Add("group", group);
}

}  // namespace Game

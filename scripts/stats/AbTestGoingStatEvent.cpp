#include "scripts/stats/AbTestGoingStatEvent.h"

namespace Game {

void AbTestGoingStatEvent::Fill(IStatReceiver& receiver) const {
    VardixStatEvent::Fill(receiver);
    receiver.Add("name", name);
    receiver.Add("group", group);
    receiver.Add("start_date", startDate);
}

}  // namespace Game

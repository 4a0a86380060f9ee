#include "scripts/stats/ApplicationPauseStatEvent.h"

namespace Game {

void ApplicationPauseStatEvent::Fill(IStatReceiver& receiver) const {
    VardixStatEvent::Fill(receiver);
    receiver.Add("is_pause", isPause);
    FillDevice(receiver);
}

}  // namespace Game

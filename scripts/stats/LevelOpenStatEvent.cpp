#include "scripts/stats/LevelOpenStatEvent.h"

namespace Game {

void LevelOpenStatEvent::Fill(IStatReceiver& receiver) const {
    VardixStatEvent::Fill(receiver);
    receiver.Add("level_type", levelType);
    receiver.Add("open_count", openCount);
    receiver.Add("retry_count", retryCount);
    receiver.Add("level_name", levelName);
}

}  // namespace Game

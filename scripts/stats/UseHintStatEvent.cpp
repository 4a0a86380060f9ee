#include "scripts/stats/UseHintStatEvent.h"

namespace Game {

void UseHintStatEvent::Fill(IStatReceiver& receiver) const {
    VardixStatEvent::Fill(receiver);
    receiver.Add("level_type", levelType);
    receiver.Add("emitter_type", emitterType);
    receiver.Add("progress", progress);
    receiver.Add("level_name", levelName);
    receiver.Add("hint_type", hintType);
}

}  // namespace Game

#include "scripts/stats/LevelExitStatEvent.h"

namespace Game {

void LevelExitStatEvent::Fill(IStatReceiver& receiver) const {
    VardixStatEvent::Fill(receiver);
    receiver.Add("level_type", levelType);
    receiver.Add("level_name", levelName);
    receiver.Add("revive_count", reviveCount);
    receiver.Add("spend_bucks", spendBucks);
    receiver.Add("spend_lightning", spendLightning);
    receiver.Add("spend_warehouse", spendWarehouse);
    receiver.Add("spend_randomizer", spendRandomizer);
    receiver.Add("spend_word_finder", spendWordFinder);
    receiver.Add("spend_rotator", spendRotator);
    receiver.Add("progress", progress);
    receiver.Add("level_time", levelTime);
    receiver.Add("moves_count", movesCount);
    receiver.Add("status", status);
    receiver.Add("type", type);
    receiver.Add("result", result);
    receiver.Add("open_count", openCount);
    receiver.Add("retry_count", retryCount);
}

}  // namespace Game

#include "libs/core/Stats.h"

namespace VardixGames::Core {

Bus<StatEvent>& Stats::bus = *new Bus<StatEvent>;

void Stats::Reset() {
    bus.RemoveAll();
    StatEvent::CancelPending();
}

}  // namespace VardixGames::Core

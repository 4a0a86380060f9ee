#include "libs/core/Ticker.h"

namespace VardixGames::Core {

Signal<> Ticker::onEverySecond;
Signal<Engine::TimeSpan> Ticker::onSpanTick;

void Ticker::Reset() {
    onEverySecond.RemoveAll();
    onSpanTick.RemoveAll();
}

}  // namespace VardixGames::Core

#include "libs/core/Ticker.h"

namespace VardixGames::Core {

Signal<> Ticker::onEverySecond;
Signal<Engine::TimeSpan> Ticker::onSpanTick;

void Ticker::TickSecond() {
    onEverySecond.FireCatching("[Ticker] A one-second handler threw and is skipped for this tick");
}

void Ticker::Reset() {
    onEverySecond.RemoveAll();
    onSpanTick.RemoveAll();
}

}  // namespace VardixGames::Core

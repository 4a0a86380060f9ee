#include "libs/core/Ticker.h"

namespace VardixGames::Core {

Signal<>& Ticker::onEverySecond = *new Signal<>;
Signal<Engine::TimeSpan>& Ticker::onSpanTick = *new Signal<Engine::TimeSpan>;

void Ticker::TickSecond() {
    onEverySecond.FireCatching("[Ticker] A one-second handler threw and is skipped for this tick");
}

void Ticker::Reset() {
    onEverySecond.RemoveAll();
    onSpanTick.RemoveAll();
}

}  // namespace VardixGames::Core

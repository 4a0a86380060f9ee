#pragma once
// The two signals that pace the game: onEverySecond about once a second (driven by a repeating
// delayed call), onSpanTick every frame with the frame's time step.

#include "engine/base/TimeSpan.h"
#include "libs/core/Signal.h"

namespace VardixGames::Core {

class Ticker {
public:
    Ticker() = delete;

    static Signal<>& onEverySecond;
    static Signal<Engine::TimeSpan>& onSpanTick;

    // A one-second handler that throws is logged and skipped for that tick: the others, and the
    // ticker itself, go on.
    static void TickSecond();
    static void Tick(Engine::TimeSpan span) { onSpanTick.Fire(span); }

    // Unsubscribes every handler of both signals (tests).
    static void Reset();
};

}  // namespace VardixGames::Core

#pragma once
// The game's one scheduler: a callable runs once after a delay, once on the next tick, or
// repeatedly, when the frame loop's Tick finds it due. There is at most one entry per handler
// (by delegate identity): scheduling an equal handler again re-arms that entry in place.
// Due times follow the monotonic clock, so setting the wall clock back freezes nothing.

#include "engine/base/Delegate.h"
#include "engine/base/TimeSpan.h"

namespace VardixGames::Core {

class DelayedCall {
public:
    DelayedCall() = delete;

    // A safe call that throws is cancelled for good, logged as an error and reported on the
    // statistics bus as an exception event; the other calls of the tick still run.
    static void Once(const Engine::Action& f, Engine::TimeSpan after = Engine::TimeSpan::Zero);
    static void Every(const Engine::Action& f, Engine::TimeSpan interval = Engine::TimeSpan::Zero);
    // An unsafe call's exception leaves Tick and reaches the frame loop.
    static void UnsafeOnce(const Engine::Action& f, Engine::TimeSpan after = Engine::TimeSpan::Zero);
    static void UnsafeEvery(const Engine::Action& f, Engine::TimeSpan interval = Engine::TimeSpan::Zero);

    // Cancels the entry of an equal handler; false when there is none. A call the running tick has
    // already collected still runs.
    static bool Remove(const Engine::Action& f);

    // Runs what is due; once per frame, from the frame loop only. A call made from inside a delayed
    // call is refused with an error in the log.
    static void Tick();

    // Forgets every entry (tests).
    static void Reset();

private:
    static void Add(const Engine::Action& f, Engine::TimeSpan interval, bool onlyOnce, bool unsafeCall);
};

}  // namespace VardixGames::Core

#pragma once
// The routine runner: starts routines (their first step runs inside Start), resumes them in the
// frame's routine phase once their wait is over, and stops them one by one, by owner, or when the
// owner is destroyed. Routines without an owner belong to the runner itself and live until they
// end. An exception that leaves a routine ends that routine only and is logged.

#include <cstdint>

#include "engine/base/Delegate.h"
#include "engine/base/Lifetime.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/Wait.h"

namespace Engine {

class Routines {
public:
    static RoutineHandle Start(Routine routine);
    // `ownerKey` is what StopAll finds the routine by; the routine stops once `owner` has died.
    static RoutineHandle Start(LifeWatch owner, const void* ownerKey, Routine routine);
    template <Watchable T>
    static RoutineHandle Start(const T& owner, Routine routine) {
        return Start(owner.LifeWatch(), &owner, std::move(routine));
    }

    // Destroys the routine's frames (their destructors run); a routine may stop itself.
    static void Stop(const RoutineHandle& handle);
    static void StopAll(const void* ownerKey);
    static int RunningCount();

    // The routine phase: `deltaTime` is the frame's scaled seconds; real time comes from the clock.
    static void Update(float deltaTime);
    // Hooks Update into the host's routine phase (again after a host reset).
    static void Install();

    // Stops everything (tests).
    static void Reset();

    // Called by Wait when a routine suspends on it.
    static void Park(RoutineState* state, Wait& wait, std::coroutine_handle<> resumeAt);
};

}  // namespace Engine

#pragma once
// The runner's record of one started routine: its frames, its owner and what it waits on.

#include <coroutine>
#include <cstdint>

#include "engine/base/Lifetime.h"
#include "engine/routine/Routine.h"

namespace Engine {

class Wait;

struct RoutineState {
    Routine routine;  // the outermost frame; destroying it destroys the awaited ones too
    LifeWatch owner;
    const void* ownerKey = nullptr;

    Wait* wait = nullptr;  // lives in the suspended frame
    std::coroutine_handle<> resumeAt;
    std::int64_t parkedInFrame = 0;
    double scaledWaited = 0.0;
    double realParkedAt = 0.0;

    bool running = false;
    bool stopRequested = false;
    bool ended = false;
};

}  // namespace Engine

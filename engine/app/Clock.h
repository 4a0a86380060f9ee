#pragma once
// The one place time is read: wall clocks and monotonic time from the current ClockSource, and
// the frame time the host advances once per frame.

#include <cstdint>

#include "engine/app/ClockSource.h"
#include "engine/app/SystemClock.h"
#include "engine/app/VirtualClock.h"

namespace Engine {

class Clock {
public:
    static DateTime UtcNow();
    static DateTime LocalNow();
    // Never goes back while one source is in use, even if the source does.
    static double MonotonicSeconds();
    // The source's boot-time seconds: counts through sleep, never goes back.
    static double BootSeconds();

    // Seconds of the current frame, scaled by the time scale and capped (a long stall counts
    // as one long frame of MaximumDeltaTime, not a jump of minutes).
    static float DeltaTime();
    // The real seconds of the frame, neither scaled nor capped.
    static float UnscaledDeltaTime();
    // Scaled seconds accumulated over all frames since start.
    static double TimeSinceStart();
    static double UnscaledTimeSinceStart();
    // Frames begun since start; the first frame is number 1.
    static std::int64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

    // The source stays owned by the caller; null goes back to the system clock.
    static void SetSource(ClockSource* source);
    static ClockSource& Source();

    // Called by the host at the start of each frame.
    static void BeginFrame();
    // Fresh frame counters and time scale, system clock (tests).
    static void Reset();
};

}  // namespace Engine

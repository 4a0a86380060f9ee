#pragma once
// A clock that moves only when told, for tests and the headless backend. Advance moves wall and
// monotonic time together; SetUtcNow moves only the wall clock, as a user changing the device
// time would. Local time is UTC plus a fixed offset, so tests do not depend on the machine's zone.

#include "engine/app/ClockSource.h"
#include "engine/base/TimeSpan.h"

namespace Engine {

class VirtualClock : public ClockSource {
public:
    // Starts at 2024-01-01 00:00 UTC with monotonic time 0.
    VirtualClock();

    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
    double MonotonicSeconds() const override { return monotonic_; }

    void Advance(double seconds);
    void SetUtcNow(DateTime utc);
    void SetLocalOffset(TimeSpan offset) { localOffset_ = offset; }

private:
    // The wall clock is its last setting plus the monotonic time since, rounded to whole ticks,
    // so many small steps add up exactly.
    DateTime wallBase_;
    double monotonicAtWallBase_ = 0.0;
    TimeSpan localOffset_;
    double monotonic_ = 0.0;
};

}  // namespace Engine

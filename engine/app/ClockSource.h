#pragma once
// Where time comes from: wall clock (UTC and local) and a monotonic seconds counter.

#include "engine/base/DateTime.h"

namespace Engine {

class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual DateTime UtcNow() const = 0;
    virtual DateTime LocalNow() const = 0;
    // Seconds from an arbitrary start; never goes back, unaffected by changes of the wall clock.
    virtual double MonotonicSeconds() const = 0;
    // Like MonotonicSeconds, but also counting while the machine sleeps: for intervals a player
    // lives through (an absence overnight), untouched by zone, daylight-saving or clock setting.
    virtual double BootSeconds() const { return MonotonicSeconds(); }
};

}  // namespace Engine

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
};

}  // namespace Engine

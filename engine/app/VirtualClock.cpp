#include "engine/app/VirtualClock.h"

#include <cmath>

namespace Engine {

VirtualClock::VirtualClock() : utcNow_(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc) {}

DateTime VirtualClock::LocalNow() const {
    return DateTime(utcNow_.Ticks() + localOffset_.Ticks(), DateTimeKind::Local);
}

void VirtualClock::Advance(double seconds) {
    if (!(seconds > 0.0))
        return;
    monotonic_ += seconds;
    // Whole ticks go to the wall clock; the remainder waits, so many small steps add up exactly.
    pendingTicks_ += seconds * static_cast<double>(TimeSpan::TicksPerSecond);
    double whole = std::floor(pendingTicks_);
    pendingTicks_ -= whole;
    utcNow_ = utcNow_.AddTicks(static_cast<std::int64_t>(whole));
}

void VirtualClock::SetUtcNow(DateTime utc) {
    utcNow_ = DateTime(utc.Ticks(), DateTimeKind::Utc);
}

}  // namespace Engine

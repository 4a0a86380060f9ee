#include "engine/app/VirtualClock.h"

#include <cmath>

namespace Engine {

VirtualClock::VirtualClock() : wallBase_(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc) {}

DateTime VirtualClock::UtcNow() const {
    double elapsed = (monotonic_ - monotonicAtWallBase_) * static_cast<double>(TimeSpan::TicksPerSecond);
    return wallBase_.AddTicks(std::llround(elapsed));
}

DateTime VirtualClock::LocalNow() const {
    return DateTime(UtcNow().Ticks() + localOffset_.Ticks(), DateTimeKind::Local);
}

void VirtualClock::Advance(double seconds) {
    if (seconds > 0.0)
        monotonic_ += seconds;
}

void VirtualClock::SetUtcNow(DateTime utc) {
    wallBase_ = DateTime(utc.Ticks(), DateTimeKind::Utc);
    monotonicAtWallBase_ = monotonic_;
}

}  // namespace Engine

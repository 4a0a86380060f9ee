#include "sdk/common/UnixClock.h"

#include "engine/app/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

namespace Sdk {

std::int64_t UnixClock::NowMilliseconds() {
    return (Engine::Clock::UtcNow().Ticks() - Engine::DateTime::UnixEpochTicks) /
           Engine::TimeSpan::TicksPerMillisecond;
}

}  // namespace Sdk

#include "sdk/common/UnixClock.h"

#include "engine/app/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

namespace Sdk {

std::int64_t UnixClock::NowMilliseconds() {
    static const Engine::DateTime epoch(1970, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc);
    return (Engine::Clock::UtcNow() - epoch).Ticks() / Engine::TimeSpan::TicksPerMillisecond;
}

}  // namespace Sdk

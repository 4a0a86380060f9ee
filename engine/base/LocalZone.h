#pragma once
// Offsets of the process's local time zone (the TZ of the process, read by the C library at its
// first use; call tzset() after changing TZ).

#include <cstdint>

namespace Engine {

class LocalZone {
public:
    // The zone's offset from UTC, in ticks, at a UTC instant given in ticks from year 1.
    static std::int64_t OffsetAtUtc(std::int64_t utcTicks);

    // The offset, in ticks, that turns a local wall time into UTC. A wall time that occurs twice
    // takes its standard-time reading; one skipped by a change of clocks takes the offset in force
    // before the change.
    static std::int64_t OffsetAtLocal(std::int64_t localTicks);
};

}  // namespace Engine

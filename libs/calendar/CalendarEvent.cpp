#include "libs/calendar/CalendarEvent.h"

namespace Scheme {

std::optional<CalendarActiveRange> CalendarEvent::GetActiveRange(Engine::DateTime time) const {
    if ((period && !period->Contains(time)) || !ranges) {
        return std::nullopt;
    }
    for (const CalendarRange& range : *ranges) {
        Engine::DateTime startTime;
        std::int32_t index = 0;
        if (range.IsActive(time, startTime, index)) {
            return CalendarActiveRange{id, startTime, range.DurationSeconds(), index};
        }
    }
    return std::nullopt;
}

}  // namespace Scheme

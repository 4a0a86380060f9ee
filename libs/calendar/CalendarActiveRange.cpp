#include "libs/calendar/CalendarActiveRange.h"

#include <algorithm>

#include "libs/calendar/Calendar.h"
#include "libs/calendar/SafeDate.h"

namespace Scheme {

using QuorvelUI::Calendar::Calendar;
using QuorvelUI::Calendar::SafeDate;

Engine::DateTime CalendarActiveRange::GetEndTime() const {
    return SafeDate::AddSeconds(startTime, duration);
}

bool CalendarActiveRange::IsEnded() const {
    Engine::DateTime now = Calendar::GetTime();
    return now < startTime || now > GetEndTime();
}

float CalendarActiveRange::GetProgress() const {
    Engine::DateTime now = Calendar::GetTime();
    if (duration <= 0) {
        return now < startTime ? 0.0f : 1.0f;
    }
    double elapsed = (now - startTime).TotalSeconds();
    return static_cast<float>(std::clamp(elapsed / duration, 0.0, 1.0));
}

const CalendarEvent* CalendarActiveRange::GetEvent() const {
    return id ? Calendar::GetEvent(*id) : nullptr;
}

}  // namespace Scheme

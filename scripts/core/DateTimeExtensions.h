#pragma once
// The next moment on a given weekday at a given time of day.

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

namespace Game {

class DateTimeExtensions {
public:
    // The first moment after `from` (a full week later when it is that moment or past it today)
    // that falls on `targetDay` at `targetTime`.
    static Engine::DateTime GetNextDateTime(Engine::DateTime from, Engine::DayOfWeek targetDay,
                                            Engine::TimeSpan targetTime) {
        int days = (static_cast<int>(targetDay) - static_cast<int>(from.DayOfWeek()) + 7) % 7;
        if (days == 0 && from.TimeOfDay() >= targetTime)
            days = 7;
        return from.Date().AddDays(days).Add(targetTime);
    }
};

}  // namespace Game

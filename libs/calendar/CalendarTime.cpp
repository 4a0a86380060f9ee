#include "libs/calendar/CalendarTime.h"

#include <optional>

#include "libs/calendar/Calendar.h"
#include "libs/calendar/CalendarSpan.h"
#include "libs/calendar/SafeDate.h"

namespace Scheme {

Engine::DateTime CalendarTime::value() const {
    std::string_view text = formula;
    if (text.starts_with('@')) {
        std::size_t plus = text.find('+');
        Engine::DateTime date = QuorvelUI::Calendar::Calendar::GetNamedDate(text.substr(1, plus - 1));
        if (plus == std::string_view::npos) {
            return date;
        }
        // Only the piece up to a second "+" is the offset; anything after it is ignored.
        std::string_view offset = text.substr(plus + 1);
        offset = offset.substr(0, offset.find('+'));
        return QuorvelUI::Calendar::SafeDate::Add(date, CalendarSpan::FromString(offset).value);
    }
    std::optional<Engine::DateTime> date = Engine::DateTime::TryParseExact(text, DateTimeFormat);
    if (!date) {
        return Engine::DateTime::MinValue;
    }
    // The config's dates count UTC, as the calendar clock does.
    return Engine::DateTime(date->Ticks(), Engine::DateTimeKind::Utc);
}

}  // namespace Scheme

#include "scripts/profile/ProfileEvents.h"

#include <cassert>

#include "engine/app/Clock.h"
#include "libs/calendar/Calendar.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileConfig.h"
#include "scripts/profile/ProfileStats.h"

namespace Game {

using QuorvelUI::Calendar::Calendar;

Engine::DateTime ProfileEvents::GameClock() {
    return Profile::events->GetTime();
}

Engine::DateTime ProfileEvents::GetTime() const {
    assert(data && "the game clock reads the loaded events record");
    const Engine::DateTime now = Engine::Clock::UtcNow();
    return data ? now + data->clockSpan.value : now;
}

void ProfileEvents::InitCalendar() {
    const auto changed =
        Engine::Delegate<void(Scheme::CalendarActiveRange)>::Bind(this, &ProfileEvents::WhenCalendarChanged);
    Calendar::onEnded.Add(changed);
    Calendar::onStarted.Add(changed);

    const Engine::DateTime installTime = Profile::stats->data->installTime;
    Calendar::NamedDates names;
    names.set("installTime", installTime);
    names.set("installDay", installTime.Date());

    Calendar::SetTimeProvider(Calendar::TimeProvider::Bind(this, &ProfileEvents::GetTime));
    const Scheme::CalendarData& config = ProfileConfig::Calendar();
    Calendar::Init(config.events.value_or(std::vector<Scheme::CalendarEvent>{}),
                   data->periods.value_or(std::vector<Scheme::CalendarActiveRange>{}), std::move(names));
    if (config.forceStop) {
        for (const std::string& id : *config.forceStop) {
            Calendar::StopEvent(id);
        }
    }
}

std::vector<std::string> ProfileEvents::CheckEvents(bool) {
    Calendar::CheckEvents();
    if (!checkMarathon.IsEmpty())
        checkMarathon();
    return {};
}

void ProfileEvents::WhenCalendarChanged(Scheme::CalendarActiveRange) {
    data->periods = Calendar::GetActiveRanges();
    SetDirty();
}

}  // namespace Game

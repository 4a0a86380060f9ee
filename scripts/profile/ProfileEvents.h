#pragma once
// The game clock and the calendar's saved state (module "events"). The game clock is UTC now
// plus a shift testers can set; every feature that counts time reads it, and so does the calendar.

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Delegate.h"
#include "libs/calendar/CalendarActiveRange.h"
#include "scripts/profile/module/ProfileModule.h"
#include "scripts/scheme/ProfileEventsData.h"

namespace Game {

class ProfileEvents : public ProfileModule<Scheme::ProfileEventsData> {
public:
    std::string GetModuleName() const override { return "events"; }

    // Runs after the calendar's check; the marathon installs its own check here.
    // Lives for the process (never destroyed at exit); FreshGame resets it.
    static inline Engine::Action& checkMarathon = *new Engine::Action;

    // UTC now plus the stored shift; needs the loaded record.
    Engine::DateTime GetTime() const;
    // The game clock of whichever events module the profile holds now: timers that outlive a wipe
    // of the profile read it, never a module object the wipe has destroyed.
    static Engine::DateTime GameClock();

    // Starts the calendar on the game clock with the configured events and the saved occurrences.
    void InitCalendar();
    // The calendar's check of its occurrences, then the marathon's; the list is always empty.
    std::vector<std::string> CheckEvents(bool stopElapsed = true);

private:
    void WhenCalendarChanged(Scheme::CalendarActiveRange range);
};

}  // namespace Game

#pragma once
// The game's reminders while it is in the background: 6, 24 and 48 hours after the first launch,
// and when the lives are full again. Set up once from the main menu; from then on every pause
// schedules a fresh set and every resume cancels them all.

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

namespace Game {

class GameNotifications {
public:
    GameNotifications() = delete;

    static inline bool isInitialized = false;

    // The notifications module, the permission request (not awaited) and push messaging; once.
    static void Initialize();
    // Replaces the spans of the time reminders; their texts stay by position (a debug cheat).
    static void SetCustomTimeRange(const std::vector<Engine::TimeSpan>& range);
    static void OnAppPause();
    static void OnAppResume();

    // Not initialised, the default spans (tests).
    static void Reset();

private:
    static std::vector<Engine::TimeSpan>& TimeRange();
    static void ScheduleTimeReminders();
    static void ScheduleLivesReminder();
    // Queued at the local time that is `remaining` from now, unless that is past.
    static void Queue(Engine::TimeSpan remaining, const std::string& titleKey, const std::string& textKey);
};

}  // namespace Game

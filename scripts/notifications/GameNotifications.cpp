#include "scripts/notifications/GameNotifications.h"

#include <exception>

#include "engine/app/Clock.h"
#include "engine/base/Log.h"
#include "libs/lang/Lang.h"
#include "libs/local-notifications/LocalNotificationsManager.h"
#include "scripts/firebase/FirebaseManager.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileConfig.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/scheme/ProfileData.h"

namespace Game {

namespace {

using VardixGames::LocalNotifications::LocalNotificationsManager;

const std::vector<Engine::TimeSpan> DefaultTimeRange{
    Engine::TimeSpan::FromHours(6), Engine::TimeSpan::FromHours(24), Engine::TimeSpan::FromHours(48)};
const std::vector<std::string> TimeTitleKeys{"#notification_6hours_title", "#notification_24hours_title",
                                             "#notification_48hours_title"};
const std::vector<std::string> TimeTextKeys{"#notification_6hours_text", "#notification_24hours_text",
                                            "#notification_48hours_text"};

}  // namespace

std::vector<Engine::TimeSpan>& GameNotifications::TimeRange() {
    // Lives for the process (never destroyed at exit); Reset restores it.
    static std::vector<Engine::TimeSpan>& range = *new std::vector<Engine::TimeSpan>(DefaultTimeRange);
    return range;
}

void GameNotifications::Initialize() {
    if (isInitialized)
        return;
    try {
        LocalNotificationsManager::Initialize();
        LocalNotificationsManager::RequestNotificationPermission();
        isInitialized = true;
        FirebaseManager::SubscribeFirebaseMessaging();
    } catch (...) {
        Engine::Log::Error("[Notifications] Initialize failed", std::current_exception());
    }
}

void GameNotifications::SetCustomTimeRange(const std::vector<Engine::TimeSpan>& range) {
    TimeRange() = range;
}

void GameNotifications::OnAppPause() {
    if (!isInitialized)
        return;
    ScheduleTimeReminders();
    ScheduleLivesReminder();
    LocalNotificationsManager::RegisterNotifications();
}

void GameNotifications::OnAppResume() {
    if (isInitialized)
        LocalNotificationsManager::UnregisterNotifications();
}

void GameNotifications::ScheduleTimeReminders() {
    if (!Profile::settings || !Profile::settings->data ||
        Profile::settings->data->firstLaunchTimeUtc == Engine::DateTime::MinValue)
        return;
    const Engine::DateTime firstLaunch = Profile::settings->data->firstLaunchTimeUtc;
    Engine::Log::Message("Install time: " + firstLaunch.ToLocalTime().ToString());
    const Engine::TimeSpan elapsed = Profile::events->GetTime() - firstLaunch;
    const std::vector<Engine::TimeSpan>& range = TimeRange();
    // The keys go by position; spans past the last key have none and are left out.
    for (std::size_t i = 0; i < range.size() && i < TimeTitleKeys.size(); ++i) {
        if (elapsed < range[i])
            Queue(range[i] - elapsed, TimeTitleKeys[i], TimeTextKeys[i]);
    }
}

void GameNotifications::ScheduleLivesReminder() {
    if (!Profile::items || !Profile::items->data)
        return;
    if (Profile::items->GetCount(ProfileItems::Lives) >= ProfileConfig::Profile().livesLimit)
        return;
    if (Profile::items->LifeRecoveryStarted())
        Queue(Profile::items->GetLivesRecoveryTime() - Profile::events->GetTime(),
              "#notification_lives_title", "#notification_lives_text");
}

void GameNotifications::Queue(Engine::TimeSpan remaining, const std::string& titleKey,
                              const std::string& textKey) {
    // Recovered lives not yet credited would remind the player of the past.
    if (remaining <= Engine::TimeSpan::Zero)
        return;
    VardixGames::LocalNotifications::NotificationData data;
    data.Title = VardixGames::Lang::Lang::Translate(titleKey);
    data.Text = VardixGames::Lang::Lang::Translate(textKey);
    LocalNotificationsManager::AddNotification(Engine::Clock::LocalNow() + remaining, data);
}

void GameNotifications::Reset() {
    isInitialized = false;
    TimeRange() = DefaultTimeRange;
    LocalNotificationsManager::Reset();
}

}  // namespace Game

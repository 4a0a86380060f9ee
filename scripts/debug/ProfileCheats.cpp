#include "scripts/debug/ProfileCheats.h"

#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "libs/admin/Admin.h"
#include "libs/local-notifications/LocalNotificationsManager.h"
#include "scripts/core/Cfg.h"
#include "scripts/debug/CheatForms.h"
#include "scripts/notifications/GameNotifications.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/scheme/ProfileData.h"
#include "scripts/ui/UI.h"

namespace Game {

using VardixGames::Admin::Admin;

std::string ProfileCheats::Country() {
    return Profile::settings->data->country.value_or(std::string());
}

bool ProfileCheats::SetCountry(std::string_view text) {
    Profile::settings->SetCountry(std::string(text));
    return true;
}

std::string ProfileCheats::PlayerId() {
    return Profile::settings->data->playerId.value_or(std::string());
}

std::string ProfileCheats::Level() {
    return std::to_string(Profile::levels->CurrentLevel());
}

bool ProfileCheats::SetLevel(std::string_view text) {
    const std::optional<std::int32_t> level = CheatForms::ParseInt(text);
    if (!level || *level < 1)
        return false;
    LevelsProgress& levels = *Profile::levels;
    levels.data->currentLevel = *level;
    levels.data->cachedLevel.reset();
    levels.SetDirty();
    return true;
}

std::string ProfileCheats::LifeRecoverySeconds() {
    return Cfg::profile ? std::to_string(Cfg::profile->lifeRecoverySeconds) : std::string();
}

bool ProfileCheats::SetLifeRecoverySeconds(std::string_view text) {
    const std::optional<std::int32_t> seconds = CheatForms::ParseInt(text);
    if (!seconds || !Cfg::profile)
        return false;
    Cfg::profile->lifeRecoverySeconds = *seconds;
    return true;
}

void ProfileCheats::TestTimeNotify() {
    GameNotifications::SetCustomTimeRange({Engine::TimeSpan::FromMinutes(3), Engine::TimeSpan::FromMinutes(4),
                                           Engine::TimeSpan::FromMinutes(5)});
}

void ProfileCheats::TestTenSecondsNotify() {
    VardixGames::LocalNotifications::NotificationData data;
    data.Text = "Test test";
    VardixGames::LocalNotifications::LocalNotificationsManager::AddNotification(
        Engine::Clock::LocalNow() + Engine::TimeSpan::FromSeconds(10), data);
}

void ProfileCheats::CleanAllData() {
    Profile::Reset();
}

void ProfileCheats::ShowRateUs() {
    UI::RatePanel.Show();
}

void ProfileCheats::Init() {
    Admin::AddFactory(Engine::Action(&ProfileCheats::AddCheats));
}

void ProfileCheats::AddCheats() {
    Admin::AddInput(Category, "Country", &Country, &SetCountry);
    Admin::ShowValue(Category, "ID", &PlayerId);
    Admin::AddInput(Category, "Level", &Level, &SetLevel);
    Admin::AddInput(Category, "Life recovery sec", &LifeRecoverySeconds, &SetLifeRecoverySeconds);
    Admin::AddAction(Category, "test time notify", &TestTimeNotify);
    Admin::AddAction(Category, "test 10 sec notify", &TestTenSecondsNotify);
    CheatForms::AddProfileData(Category, Profile::levels);
    Admin::AddAction(Category, "Clean all data", &CleanAllData);
    Admin::AddAction(Category, "RateUs", &ShowRateUs);
}

}  // namespace Game

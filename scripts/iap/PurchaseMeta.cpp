/*
 * Gathers facts from the device, the clock and the profile and returns them as one text. The order
 * of the Add calls sets the order of the members. Where settings or stats have no data, an empty,
 * zero or default value is added instead, so the same keys are added each time.
 */
#include "scripts/iap/PurchaseMeta.h"

#include "engine/app/Clock.h"
#include "engine/app/SystemInfo.h"
#include "libs/core/Uuid7.h"
#include "libs/devices/PlatformUtils.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/ProfileStats.h"
#include "scripts/stats/PackageReceiver.h"

namespace Game {

std::string PurchaseMeta::Build(bool isRestore) {
    using VardixGames::Core::PlatformUtils;
    // Only the data may be absent; the profile modules themselves must exist, as they are used
    // without a check.
    const auto& settings = Profile::settings->data;
    const auto& stats = Profile::stats->data;
    PackageReceiver meta;
    meta.Add("is_purchase_restore", isRestore);
    meta.Add("device_id", PlatformUtils::GetDeviceId());
    meta.Add("app_name", AppName);
    meta.Add("app_version", Engine::SystemInfo::Current().version);
    meta.Add("platform", PlatformUtils::GetName());
    meta.Add("device", DeviceName);
    meta.Add("language", settings ? Profile::settings->GetLanguage() : std::string());
    meta.Add("country", settings ? settings->country.value_or(std::string()) : std::string());
    meta.Add("install_timestamp", stats ? stats->installTime : Engine::DateTime());
    meta.Add("client_timestamp", Engine::Clock::UtcNow());
    meta.Add("current_level", Profile::levels->CurrentLevel());
    meta.Add("install_app_version", stats ? stats->installVersion.value_or(std::string()) : std::string());
    meta.Add("adid", PlatformUtils::GetAdsId());
    meta.Add("session_id", stats ? stats->sessionId : 0);
    meta.Add("is_debug", settings && settings->debug);
    // Two texts built for the same purchase differ here, so comparing whole texts does not reveal
    // a repeat.
    meta.Add("uuid", VardixGames::Core::Uuid7::String());
    return meta.GetString();
}

}  // namespace Game

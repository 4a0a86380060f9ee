/*
 * Sends game events to Firebase, most of them with a common set of facts about the player and the
 * device. Init subscribes the handlers to the statistics bus and then logs the start of the
 * application. LogEvent puts UserParams in front of the event's own parameters and calls the
 * service. UserParams reads the profile's stats, levels and settings without a null check, so the
 * profile must be loaded before Init and before any event arrives.
 */
#include "scripts/analytics/FirebaseAnalyticsController.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <string>

#include "engine/app/SystemInfo.h"
#include "engine/base/Log.h"
#include "engine/base/TimeSpan.h"
#include "engine/os/DeviceIdentity.h"
#include "libs/core/Stats.h"
#include "libs/devices/PlatformUtils.h"
#include "scripts/core/DevTools.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/ProfileStats.h"
#include "scripts/stats/AdRevenueEvent.h"
#include "scripts/stats/FinishLevelEvent.h"
#include "scripts/stats/StartLevelEvent.h"
#include "scripts/stats/TutorialCompletedEvent.h"
#include "sdk/firebase/FirebaseService.h"

namespace Game {

namespace {

using VardixGames::Core::Stats;
template <typename T>
using Handler = VardixGames::Core::Bus<VardixGames::Core::StatEvent>::Handler<T>;

// Levels whose first win is reported as an event of its own.
constexpr std::array<std::int32_t, 11> MilestoneLevels{5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

// An exception_ptr can be read only by throwing it again. A null pointer, or a thrown value that
// is not a std::exception, ends at the last return.
std::string MessageOf(const std::exception_ptr& exception) {
    try {
        if (exception)
            std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown exception";
}

// The level that was played, such as "level7"; the "level" in UserParams is the player's current
// one, and the two differ on a replay.
Sdk::Parameters LevelParams(std::int32_t level) {
    return {{"levelName", "level" + std::to_string(level)}};
}

// The sender of a statistics event must not fail because analytics did.
template <typename T>
Handler<T> Guarded(void (*handle)(const T&), const char* name) {
    // The name is kept only to tell in the log which handler failed.
    return Handler<T>([handle, name](const T& e) {
        try {
            handle(e);
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("[Firebase] ") + name + " failed: " + error.what());
        }
    });
}

template <typename T>
void Subscribe(const Handler<T>& handler) {
    // The old subscription goes before the new one is added, so a repeated Init does not report
    // events twice.
    Stats::Remove<T>(handler);
    Stats::Add<T>(handler);
}

}  // namespace

void FirebaseAnalyticsController::Init() {
    // Static handlers, so a second start-up in one process finds and replaces its own.
    static const auto adRevenue = Guarded(&OnAdRevenue, "ad revenue");
    static const auto tutorial = Guarded(&OnTutorialCompleted, "tutorial");
    static const auto finish = Guarded(&OnFinishLevel, "level finish");
    static const auto start = Guarded(&OnStartLevel, "level start");
    static const Handler<VardixGames::Core::ExceptionEvent> exception(&LogException);
    Subscribe(adRevenue);
    Subscribe(tutorial);
    Subscribe(finish);
    Subscribe(start);
    Subscribe(exception);
    // Already carries the user parameters, so it is the first use of the profile here.
    LogPlainEvent("app_open");
}

Sdk::Parameters FirebaseAnalyticsController::UserParams() {
    // Whole Unix seconds, the fraction dropped.
    const std::int64_t installSeconds =
        (Profile::stats->data->installTime.Ticks() - Engine::DateTime::UnixEpochTicks) /
        Engine::TimeSpan::TicksPerSecond;
    return {{"platform", VardixGames::Core::PlatformUtils::GetName()},
            {"app_version", Engine::SystemInfo::Current().version},
            {"device", Engine::DeviceIdentity::DeviceModel()},
            {"level", std::int64_t{Profile::levels->CurrentLevel()}},
            {"lang", Profile::settings->GetLanguage()},
            {"install_date", installSeconds}};
}

void FirebaseAnalyticsController::LogEvent(const std::string& name, const Sdk::Parameters& parameters) {
    Sdk::Parameters all = UserParams();
    // Names are not compared: an event parameter named like a user parameter would be a second
    // entry, not a replacement.
    all.insert(all.end(), parameters.begin(), parameters.end());
    Sdk::FirebaseService::Current().LogEvent(name, all);
}

void FirebaseAnalyticsController::LogPlainEvent(const std::string& name) {
    LogEvent(name, {});
}

void FirebaseAnalyticsController::OnAdRevenue(const Tav::AdRevenueEvent& e) {
    const Sdk::Parameters parameters{
        {"ad_platform", e.source},      {"ad_source", e.networkName},
        {"ad_unit_name", e.identifier}, {"ad_format", Tav::AdDataTypeName(e.type)},
        {"value", e.revenue},           {"currency", e.currency},
        {"placement", e.placement},     {"context", e.context},
        {"countryCode", e.countryCode}, {"precision", e.precision}};
    // One set of parameters goes out under two names, so a change to it affects both events.
    LogEvent("ad_impression", parameters);
    LogEvent("ad_impression_custom", parameters);
}

void FirebaseAnalyticsController::OnTutorialCompleted(const Tav::TutorialCompletedEvent&) {
    LogPlainEvent("tutorial_complete");
}

void FirebaseAnalyticsController::OnStartLevel(const StartLevelEvent& e) {
    LogEvent("level_start", LevelParams(e.level));
}

void FirebaseAnalyticsController::OnFinishLevel(const FinishLevelEvent& e) {
    // Sent for every finish, won or lost; the rest is for a win on the player's current level.
    // Winning level 10 for the first time sends level_finish, level_up and af_lvl_10, winning
    // level 11 only the first two, and replaying level 10 later only level_finish.
    LogEvent("level_finish", LevelParams(e.level));
    if (!e.complete || Profile::levels->CurrentLevel() != e.level)
        return;
    LogEvent("level_up", LevelParams(e.level));
    // The milestone goes straight to the service, without the user parameters.
    if (std::find(MilestoneLevels.begin(), MilestoneLevels.end(), e.level) != MilestoneLevels.end())
        Sdk::FirebaseService::Current().LogEvent("af_lvl_" + std::to_string(e.level));
}

void FirebaseAnalyticsController::LogException(const VardixGames::Core::ExceptionEvent& e) {
    // The text is taken out once and used for the log, the developer tools and Firebase, so all
    // three show the same message.
    const std::string message = MessageOf(e.exception);
    Engine::Log::Exception(message);
    DevTools::AddLog("Stat Ex: " + message, Engine::LogLevel::Exception);
    // C++ exceptions carry no stack trace.
    Sdk::FirebaseService::Current().RecordException(message, "");
}

}  // namespace Game

#pragma once
// Firebase analytics on the statistics bus: level starts and ends, completed tutorials and ad
// revenue become analytics events carrying the player's parameters first; exceptions reported as
// statistics events go to the log and to crash reporting.

#include <string>

#include "libs/core/ExceptionEvent.h"
#include "sdk/common/Parameter.h"

namespace Tav {
class AdRevenueEvent;
class TutorialCompletedEvent;
}  // namespace Tav

namespace Game {

class FinishLevelEvent;
class StartLevelEvent;

class FirebaseAnalyticsController {
public:
    FirebaseAnalyticsController() = delete;

    // Subscribes once, however often the start-up runs, then logs "app_open".
    static void Init();
    // The event with the player's parameters only.
    static void LogPlainEvent(const std::string& name);
    static void LogException(const VardixGames::Core::ExceptionEvent& e);

    // The player's parameters, which lead every event that has parameters.
    static Sdk::Parameters UserParams();

private:
    static void OnAdRevenue(const Tav::AdRevenueEvent& e);
    static void OnTutorialCompleted(const Tav::TutorialCompletedEvent& e);
    static void OnFinishLevel(const FinishLevelEvent& e);
    static void OnStartLevel(const StartLevelEvent& e);
    static void LogEvent(const std::string& name, const Sdk::Parameters& parameters);
};

}  // namespace Game

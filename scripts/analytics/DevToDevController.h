#pragma once
// DevToDev analytics from the statistics bus, the applied words and the real-money purchases:
// each becomes one SDK call with named parameters. While the profile's debug setting is on only
// the purchases are sent.

#include <cstdint>
#include <string>

#include "sdk/common/Parameter.h"

namespace VardixGames::IAP {
struct IAPPayment;
}

namespace Game {

class BalanceChangeEvent;
class ExitLevelEvent;
class FinishLevelEvent;
class LevelUpEvent;
class ReportEvent;
class StartLevelEvent;
class TestStartedEvent;
class TestStoppedEvent;
class TutorialEvent;
class UseBoosterEvent;
class WeekRatingEvent;

class DevToDevController {
public:
    DevToDevController() = delete;

    // Nothing without an application key, and nothing in the level editor. Otherwise starts the
    // SDK and subscribes; a second start-up in one process replaces its own subscriptions.
    static void Init();

    // The last active A/B test's id, group and start time; nothing without an active test.
    static void AddAbTestParameters(Sdk::Parameters& parameters);

private:
    static void OnStartLevel(const StartLevelEvent& e);
    static void OnFinishLevel(const FinishLevelEvent& e);
    static void OnExitLevel(const ExitLevelEvent& e);
    static void OnLevelUp(const LevelUpEvent& e);
    static void OnTutorial(const TutorialEvent& e);
    static void OnUseBooster(const UseBoosterEvent& e);
    static void OnTestStarted(const TestStartedEvent& e);
    static void OnTestStopped(const TestStoppedEvent& e);
    static void OnBalanceChange(const BalanceChangeEvent& e);
    static void OnWeekRating(const WeekRatingEvent& e);
    static void OnReport(const ReportEvent& e);
    static void OnWordApply(const std::string& word, std::int32_t score);
    static void OnPurchaseSuccess(VardixGames::IAP::IAPPayment payment);
};

}  // namespace Game

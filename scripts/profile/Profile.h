#pragma once
// The player's persistent state: the 14 profile modules, loaded in two steps at start-up (the
// settings before the configuration, the rest after it), the purchase actions and the wipe.

#include <memory>
#include <string>
#include <vector>

namespace Game {

// Only declared here: a user includes the header of each module it reaches.
class DailyGiftProgress;
class LevelsProgress;
class ProfileEvents;
class ProfileItems;
class ProfileMarathon;
class ProfilePayments;
class ProfilePiggyBank;
class ProfileProgress;
class ProfileSettings;
class ProfileStats;
class ProfileTests;
class ProfileWheel;
class StarsGiftProgress;
class TutorialProgress;

class Profile {
public:
    Profile() = delete;

    static std::unique_ptr<ProfileProgress>& progress;
    static std::unique_ptr<LevelsProgress>& levels;
    static std::unique_ptr<ProfileItems>& items;
    static std::unique_ptr<ProfileSettings>& settings;
    static std::unique_ptr<StarsGiftProgress>& starsGiftProgress;
    static std::unique_ptr<DailyGiftProgress>& dailyGift;
    static std::unique_ptr<TutorialProgress>& tutorialProgress;
    static std::unique_ptr<ProfilePayments>& payments;
    static std::unique_ptr<ProfileStats>& stats;
    static std::unique_ptr<ProfileTests>& tests;
    static std::unique_ptr<ProfilePiggyBank>& piggyBank;
    static std::unique_ptr<ProfileWheel>& wheel;
    static std::unique_ptr<ProfileEvents>& events;
    static std::unique_ptr<ProfileMarathon>& marathon;

    // First of the profile at start-up: the settings and the language.
    static void LoadSettings();
    // After the configuration: the other 13 modules, then the session count.
    static void LoadLocal();
    static bool WasProfileCreatedOnLoad();

    // Wipes the profile: new module objects (handlers of the old ones are dropped), each with an
    // empty record that replaces the stored one on the next tick.
    static void Reset();

    static void PerformActions(const std::vector<std::string>* actions);
    static void PerformAction(const std::string& actionName);

    // Fresh module objects with no records and nothing loaded (tests).
    static void Unload();

private:
    static void CreateModules();
};

}  // namespace Game

#pragma once
// The player's persistent state: the 14 profile modules, loaded in two steps at start-up (the
// settings before the configuration, the rest after it), the purchase actions and the wipe.

#include <memory>
#include <string>
#include <vector>

#include "scripts/feature/dailygift/DailyGiftProgress.h"
#include "scripts/feature/marathon/ProfileMarathon.h"
#include "scripts/feature/starsgift/StarsGiftProgress.h"
#include "scripts/feature/wheel/ProfileWheel.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfilePayments.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/profile/ProfileProgress.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/ProfileStats.h"
#include "scripts/profile/ProfileTests.h"
#include "scripts/profile/TutorialProgress.h"

namespace Game {

class Profile {
public:
    Profile() = delete;

    static inline std::unique_ptr<ProfileProgress> progress;
    static inline std::unique_ptr<LevelsProgress> levels;
    static inline std::unique_ptr<ProfileItems> items;
    static inline std::unique_ptr<ProfileSettings> settings;
    static inline std::unique_ptr<StarsGiftProgress> starsGiftProgress;
    static inline std::unique_ptr<DailyGiftProgress> dailyGift;
    static inline std::unique_ptr<TutorialProgress> tutorialProgress;
    static inline std::unique_ptr<ProfilePayments> payments;
    static inline std::unique_ptr<ProfileStats> stats;
    static inline std::unique_ptr<ProfileTests> tests;
    static inline std::unique_ptr<ProfilePiggyBank> piggyBank;
    static inline std::unique_ptr<ProfileWheel> wheel;
    static inline std::unique_ptr<ProfileEvents> events;
    static inline std::unique_ptr<ProfileMarathon> marathon;

    // First of the profile at start-up: the settings and the language.
    static void LoadSettings();
    // After the configuration: the other 13 modules, then the session count.
    static void LoadLocal();
    static bool WasProfileCreatedOnLoad() { return settings->WasCreatedOnLoad(); }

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

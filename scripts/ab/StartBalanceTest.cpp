#include "scripts/ab/StartBalanceTest.h"

#include "libs/json/JsonUtils.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/scheme/ProfileData.h"

namespace Game {

bool StartBalanceTest::StartRequirements() {
    return IsRemoteActive() && Profile::levels->CurrentLevel() == 1;
}

void StartBalanceTest::Activate() {
    GameTest::Activate();
    // Only when the test has just started: later start-ups at level 1 would wipe what the player
    // has gained since (a purchase, lives).
    if (startedThisRun && Profile::levels->CurrentLevel() == 1)
        Profile::items->CreateEmpty();
}

void StartBalanceTest::ApplyConfig() {
    const char* key = abGroup == 1 ? "profile_start_balance_new" : "profile";
    if (auto profile =
            VardixGames::Json::JsonUtils::FromFirebaseOrConfig<Scheme::ProfileData>(key, "Configs"))
        Cfg::profile = std::move(profile);
}

}  // namespace Game

#include "scripts/debug/DailyGiftCheats.h"

#include "libs/admin/Admin.h"
#include "scripts/debug/CheatForms.h"
#include "scripts/profile/DailyGiftProgress.h"
#include "scripts/profile/Profile.h"

namespace Game {

using VardixGames::Admin::Admin;

void DailyGiftCheats::Init() {
    Admin::AddFactory(Engine::Action(&DailyGiftCheats::AddCheats));
}

void DailyGiftCheats::AddCheats() {
    Admin::AddAction(Category, "Reset free gift", [] { Profile::dailyGift->ResetFreeGiftTimer(); });
    Admin::AddAction(Category, "Reset rewarded gift", [] { Profile::dailyGift->ResetRewardedGiftTimer(); });
    CheatForms::AddCleanAllData(Category, Profile::dailyGift);
}

}  // namespace Game

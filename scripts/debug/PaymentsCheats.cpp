#include "scripts/debug/PaymentsCheats.h"

#include "libs/admin/Admin.h"
#include "scripts/debug/CheatForms.h"
#include "scripts/iap/IAPManager.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfilePayments.h"

namespace Game {

using VardixGames::Admin::Admin;

void PaymentsCheats::Init() {
    Admin::AddFactory(Engine::Action(&PaymentsCheats::AddCheats));
}

void PaymentsCheats::AddCheats() {
    CheatForms::AddProfileData(Category, Profile::payments);
    CheatForms::AddCleanAllData(Category, Profile::payments);
    Admin::AddAction(Category, "Restore Purchases", [] { IAPManager::RestorePurchases(); });
}

}  // namespace Game

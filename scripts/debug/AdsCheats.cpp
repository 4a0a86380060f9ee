#include "scripts/debug/AdsCheats.h"

#include <algorithm>
#include <vector>

#include "libs/admin/Admin.h"
#include "libs/devices/PlatformUtils.h"
#include "scripts/ads/AdsController.h"
#include "scripts/ads/AppLovin.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfilePayments.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/scheme/BankPackData.h"

namespace Game {

using VardixGames::Admin::Admin;

namespace {

bool RemovesAds(const Scheme::PurchaseHistoryData& purchase) {
    const Scheme::BankPackData* pack =
        Cfg::bank && purchase.packId ? Cfg::bank->GetPackData(*purchase.packId) : nullptr;
    if (!pack || !pack->actions)
        return false;
    return std::ranges::find(*pack->actions, std::string("removeAds")) != pack->actions->end();
}

}  // namespace

bool AdsCheats::AdsOff() {
    return Profile::settings->data->adsDisabled;
}

void AdsCheats::ToggleAdsOff() {
    Profile::settings->ToggleAds();
    if (AdsOff() || !Profile::payments->data->purchases)
        return;
    std::vector<Scheme::PurchaseHistoryData>& purchases = *Profile::payments->data->purchases;
    std::erase_if(purchases, &RemovesAds);
    Profile::payments->SetDirty();
}

bool AdsCheats::InstantReward() {
    return Profile::settings->data->instantReward;
}

void AdsCheats::ToggleInstantReward() {
    Profile::settings->ToggleInstantReward();
}

void AdsCheats::OpenMediationDebugger() {
    AdsController::NotShowAfterPause();
    AppLovin::ShowMediationDebugger();
}

std::string AdsCheats::AdvertisingId() {
    return VardixGames::Core::PlatformUtils::GetAdsId();
}

void AdsCheats::Init() {
    Admin::AddFactory(Engine::Action(&AdsCheats::AddCheats));
}

void AdsCheats::AddCheats() {
    Admin::AddToggle(Category, "Ads off", &ToggleAdsOff, &AdsOff);
    Admin::AddToggle(Category, "Ads instant reward", &ToggleInstantReward, &InstantReward);
    Admin::AddToggle(Category, "Debug warnings", &AdsController::ToggleWarnings,
                     &AdsController::WarningsShown);
    Admin::AddAction(Category, "Ad Mediation Debugger", &OpenMediationDebugger);
    Admin::AddTextArea(Category, "Advertising ID", &AdvertisingId).NotEditable();
}

}  // namespace Game

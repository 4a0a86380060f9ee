/*
 * Connects the IAP client to the player's profile. Init picks the store, registers the packs and
 * hooks up the signals before it starts the client, so purchases delivered during start-up find
 * their handlers in place. A successful payment is matched to its pack, checked for repeats,
 * granted, recorded and saved, and only then announced by the game's own signal. BuyProduct and
 * RestorePurchases set isRestore, which the meta builder reads each time it is asked.
 */
#include "scripts/iap/IAPManager.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "libs/iap/IAP.h"
#include "libs/yookassa/StoreYookassa.h"
#include "libs/yookassa/YookassaForm.h"
#include "scripts/ads/AdsController.h"
#include "scripts/core/Cfg.h"
#include "scripts/iap/BankPackRules.h"
#include "scripts/iap/PurchaseMeta.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfilePayments.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/scheme/BankConfigData.h"
#include "sdk/store/SimulatedStore.h"

namespace Game {

using VardixGames::IAP::IAP;

namespace {

std::string Country() {
    // Empty while the settings have no data or no country, which rules out the custom store in
    // IsYookassaStore.
    const auto& settings = Profile::settings->data;
    return settings ? settings->country.value_or(std::string()) : std::string();
}

// The grant, its history entry and every module it changed reach the disk in one commit.
void SaveGrant() {
    Profile::items->SaveLocal();
    Profile::payments->SaveLocal();
    Profile::settings->SaveLocal();
    Engine::KeyValueStore::Save();
}

}  // namespace

bool IAPManager::IsYookassaStore() {
    return Cfg::bank && Cfg::bank->enableYookassa && IAP::GetPlatform() == "google" && Country() == "ru";
}

void IAPManager::Init() {
    if (isInitialized)
        return;
    // Set before the work starts, so a call that arrives during the setup does nothing.
    isInitialized = true;
    std::unique_ptr<VardixGames::IAP::StoreInterface> customStore;
    std::string storeName;
    if (IsYookassaStore()) {
        auto webStore = std::make_unique<Yookassa::StoreYookassa>(&Yookassa::YookassaForm::Make);
        // The settings data is sure to exist here: without it Country returns an empty text and
        // this branch is not taken.
        webStore->ProvideEmail(
            Profile::settings->data->email,
            // The settings module of the moment: a wipe of the profile replaces the object.
            Yookassa::StoreYookassa::EmailHandler(
                [](const std::optional<std::string>& email) { Profile::settings->SetEmail(email); }));
        customStore = std::move(webStore);
        storeName = "yookassa";
    }
    if (Cfg::bank && Cfg::bank->packs) {
        for (const Scheme::BankPackData& pack : *Cfg::bank->packs) {
            const std::string productId = pack.GetProductId(storeName);
            if (productId.empty()) {
                // A missing product is logged only for a named store and an existing pack;
                // otherwise the pack is skipped silently.
                if (pack.IsExist() && !storeName.empty())
                    Engine::Log::Error("[IAP] The pack " + pack.id.value_or("") +
                                       " has no product in the store " + storeName + "; it is not sold");
                continue;
            }
            // The pack id serves as the alias, and WhenSuccess uses the alias of a payment to find
            // the pack again.
            IAP::AddProduct(pack.id.value_or(""), productId, pack.GetIAPType());
        }
    }
    IAP::InitServer(Sdk::SimulatedStore::Shared().Settings().billingUrl, ProjectName, true);
    IAP::onPurchaseSuccess.Add(&IAPManager::WhenSuccess);
    IAP::onPurchaseEnded.Add(&IAPManager::WhenEnded);
    IAP::grantCheck = &IAPManager::IsGranted;
    // The country and isRestore are read when the client calls these, not fixed at start-up.
    IAP::Init([] { return Country(); }, [] { return PurchaseMeta::Build(isRestore); },
              std::move(customStore));
}

void IAPManager::BuyProduct(const Scheme::BankPackData& packData) {
    // Stays false until the next restore, so the meta built in between does not report one.
    isRestore = false;
    const std::string packId = packData.id.value_or("");
    Engine::Log::Message("Buy: " + packId);
    AdsController::NotShowAfterPause();
    IAP::Buy(packId);
}

void IAPManager::RestorePurchases(const Engine::Action& successAction, const Engine::Action& completeAction) {
    isRestore = true;
    IAP::RestorePurchases(successAction, completeAction);
}

bool IAPManager::IsGranted(const std::string& transactionId) {
    return Profile::payments->data && Profile::payments->HasTransaction(transactionId);
}

void IAPManager::WhenSuccess(const VardixGames::IAP::IAPPayment& payment) {
    const Scheme::BankPackData* pack = Cfg::bank ? Cfg::bank->GetPackData(payment.alias) : nullptr;
    if (!pack)
        return;
    // A transaction delivered again ends here, with no second grant and no signal.
    if (IsGranted(payment.transactionId))
        return;
    // A pack that is not consumable is granted once even if it arrives under a new transaction id;
    // consumable packs may repeat.
    if (!pack->consumable && Profile::payments->WasBoughtAtLeastOnce(payment.alias))
        return;
    BankPackRules::Give(*pack);
    // This entry is what IsGranted finds at the next delivery, so it has to be made before the
    // save.
    Profile::payments->AddPurchase(payment.alias, payment.transactionId, payment.stringPrice);
    if (payment.alias == PiggyBankPack) {
        Profile::payments->SaveLocal();
        Profile::piggyBank->Buy();  // credits the bank and commits everything pending with it
    } else {
        SaveGrant();
    }
    onPurchaseSuccess.Fire(payment.alias);
}

void IAPManager::WhenEnded(const std::string& alias) {
    onPurchaseEnded.Fire(alias);
}

void IAPManager::Reset() {
    onPurchaseSuccess.RemoveAll();
    onPurchaseEnded.RemoveAll();
    isRestore = true;
    isInitialized = false;
}

}  // namespace Game

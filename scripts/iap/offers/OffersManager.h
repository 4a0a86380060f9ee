#pragma once
// The offers' rules for the whole run: the starter offer and, once it was bought, the pro offer;
// the remove-ads offer in its level band and its timed bonus form; and the offer behaviours with
// rules of their own (the triple offer). The main menu asks them in its popup chain.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/routine/CancellationToken.h"
#include "libs/core/Signal.h"
#include "libs/core/Singleton.h"
#include "libs/tav/Panel.h"
#include "scripts/iap/offers/OfferBehaviour.h"
#include "scripts/iap/offers/OfferType.h"
#include "scripts/scheme/AdsOfferData.h"
#include "scripts/scheme/BankPackData.h"

namespace Game {

enum class AdsOfferState { Disabled = 0, Normal = 1, Bonus = 2 };

class OffersManager : public Core::Singleton<OffersManager> {
public:
    static constexpr const char* PackStarterID = "starterBundle";
    static constexpr const char* PackProID = "proBundle";
    static constexpr const char* PackRemoveAdsID = "removeAds";
    static constexpr const char* PackRemoveAdsBonusID = "removeAdsBonus";
    static constexpr float StoreWaitSeconds = 5;

    // Fired when the remove-ads offer changes state (a bonus period starts, a pack is bought).
    VardixGames::Core::Signal<> AdsOfferChanged;
    // The remove-ads popup has shown in this run.
    bool popupShown = false;
    std::vector<std::unique_ptr<OfferBehaviour>> OfferBehaviours;

    OffersManager();
    ~OffersManager();

    // Null, with an error line, when no behaviour has that type.
    OfferBehaviour* GetOfferBehaviour(OfferType offerType);
    // Cancels every wait for the store started so far (the menu is gone).
    void Dispose();

    std::string GetActiveOfferId() const;
    bool IsStarterOfferBuy() const;
    Tav::Panel& GetActiveOfferPanel() const;
    bool NeedShowOffer() const;
    void TryShowOffer();

    static Scheme::AdsOfferData Cfg();
    bool IsAdsOffersAvailable() const;
    AdsOfferState GetAdsOfferState() const;
    Engine::DateTime GetAdsOfferTime() const;
    bool NeedShowAdsPopup() const;
    // The panel the menu waits for.
    Tav::Panel& ShowAdsPopup();
    bool NeedShowAdsOffer() const;
    void TryShowAdsOffer();
    // Starts a bonus period when one is due and shows it.
    void ShowAdsOffer();

    // The bank pack of that id, or null with an error line: an offer without its pack never shows.
    static const Scheme::BankPackData* GetPack(const std::string& packId);

private:
    void ShowActiveOffer();
    // Every wait since the last Dispose shares it.
    Engine::CancellationToken NextToken();

    Engine::CancellationSource cancellationTokenSource_;
};

}  // namespace Game

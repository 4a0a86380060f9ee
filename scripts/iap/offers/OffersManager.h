#pragma once
// The offers the main menu asks for on entry: the triple offer, the starter or pro offer and the
// remove-ads popup and offer. None is configured yet: each answers no unless a test sets its
// answer, and each shows the registry's stand-in.

#include "libs/core/Singleton.h"
#include "scripts/iap/offers/OfferBehaviour.h"
#include "scripts/ui/UI.h"

namespace Game {

enum class OfferType { Triple };

class OffersManager : public Core::Singleton<OffersManager> {
public:
    bool needShowOffer = false;
    bool needShowAdsPopup = false;
    bool needShowAdsOffer = false;

    OfferBehaviour& GetOfferBehaviour(OfferType) { return triple_; }

    bool NeedShowOffer() const { return needShowOffer; }
    void TryShowOffer() { GetActiveOfferPanel().Show(); }
    // No purchase of the starter bundle is known yet, so the starter offer's panel.
    Tav::Panel& GetActiveOfferPanel() const { return UI::OfferPanel; }

    bool NeedShowAdsPopup() const { return needShowAdsPopup; }
    // The panel it opened.
    Tav::Panel& ShowAdsPopup() {
        UI::AdsOfferPanel.Show();
        return UI::AdsOfferPanel;
    }
    bool NeedShowAdsOffer() const { return needShowAdsOffer; }
    void TryShowAdsOffer() { UI::AdsOfferPanel.Show(); }

private:
    OfferBehaviour triple_{UI::TripleOfferPanel};
};

}  // namespace Game

/*
 * Puts the remove-ads button into a menu row and keeps its look in step with the offer. Build
 * assembles the widgets and hands them to the component, Start connects the tap, the countdown and
 * the offer's change signal, and Refresh picks the look from the current offer state. Hide only
 * deactivates the object, so once Start has subscribed, a later change signal can bring the button
 * back.
 */
#include "scripts/ui/bank/AdsOfferButton.h"

#include "libs/lang/LangKey.h"
#include "scripts/iap/offers/OffersManager.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/bank/OfferMenuButton.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

void AdsOfferButton::Build(Engine::GameObject* row) {
    OfferMenuButton parts = OfferMenuButton::Build("AdsOfferButton", row, {127, 0}, "\U0001F6AB",
                                                   Engine::Color::FromRgb(0x4A7BD0));
    auto* offer = parts.root->AddComponent<AdsOfferButton>();
    offer->mainButton = parts.button;
    offer->stateBonus = parts.timerPill;
    offer->stateBonusTimer = parts.timer;
    Engine::GameObject* badge =
        MenuWidgets::Pill("Normal", parts.root, {240, 56}, {0, -70}, Engine::Color::FromRgb(0xD9534F));
    MenuWidgets::AddLabel(MenuWidgets::Place("Label", badge, {220, 48}, {0, 0}), 32, Engine::Color::White(),
                          Engine::Color::FromRgb(0xA33A36))
        ->SetStartKey("#ads_offer_button");
    offer->stateNormal = badge;
}

void AdsOfferButton::Start() {
    OffersManager& offers = OffersManager::Instance();
    if (!offers.IsAdsOffersAvailable()) {
        Hide();
        return;
    }
    if (auto* button = mainButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &AdsOfferButton::Open));
    if (auto* timer = stateBonusTimer.Get()) {
        // The clock and the text key are set once here, before Refresh below may start the
        // countdown.
        timer->SetProvider(VardixGames::UI::CountdownTimer::TimeProvider(&ProfileEvents::GameClock))
            .SetKeys(VardixGames::Lang::LangKey(TimeLocalizationKey));
        timer->onComplete.Add(Engine::Action::Bind(this, &AdsOfferButton::Hide));
    }
    Refresh();
    offers.AdsOfferChanged.Add(Engine::Action::Bind(this, &AdsOfferButton::Refresh));
}

void AdsOfferButton::OnDestroy() {
    // The manager may already be gone when the scene is torn down, so it is asked for only while
    // an instance exists.
    if (OffersManager::HasInstance())
        OffersManager::Instance().AdsOfferChanged.Remove(
            Engine::Action::Bind(this, &AdsOfferButton::Refresh));
}

void AdsOfferButton::Open() {
    UI::AdsOfferPanel.Show();
}

void AdsOfferButton::Refresh() {
    OffersManager& offers = OffersManager::Instance();
    const AdsOfferState state = offers.GetAdsOfferState();
    const bool bonus = state == AdsOfferState::Bonus;
    const char* packId = bonus ? OffersManager::PackRemoveAdsBonusID : OffersManager::PackRemoveAdsID;
    // An enabled state still needs its own pack: in the Bonus state without the bonus pack the
    // button hides and does not fall back to the normal pack.
    if (state == AdsOfferState::Disabled || !OffersManager::GetPack(packId)) {
        Hide();
        return;
    }
    // Undoes an earlier Hide.
    Object().SetActive(true);
    if (auto* normal = stateNormal.Get())
        normal->SetActive(!bonus);
    if (auto* pill = stateBonus.Get())
        pill->SetActive(bonus);
    if (auto* timer = stateBonusTimer.Get(); timer && bonus)
        timer->Countdown(offers.GetAdsOfferTime());
}

void AdsOfferButton::Hide() {
    Object().SetActive(false);
}

}  // namespace Game

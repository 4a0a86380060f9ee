/*
 * Builds and runs the remove-ads popup. Build creates the card with two captions, of which Refresh
 * shows one, and Start connects the buttons, listens for successful purchases and calls Refresh.
 * Refresh chooses the pack by the offer state, keeps a copy of it for Buy and shows its price, or
 * closes the panel if there is nothing to sell. Buy only starts the purchase; the outcome arrives
 * through OnPurchase.
 */
#include "scripts/ui/bank/AdsOfferPanel.h"

#include <string>

#include "engine/ui/Image.h"
#include "libs/iap/IAP.h"
#include "libs/lang/LangKey.h"
#include "libs/lang/LangText.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/iap/IAPManager.h"
#include "scripts/iap/offers/OffersManager.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/ui/bank/BankCards.h"
#include "scripts/ui/bank/ReceivedGoods.h"
#include "scripts/ui/menu/GoodsReceivingPanel.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game::Bank {

namespace {

using W = MenuWidgets;
// The signal's own handler type: a converted delegate would lose the identity Remove needs.
using PaymentHandler = VardixGames::Core::Signal<VardixGames::IAP::IAPPayment>::Handler;

constexpr float Width = 960;
constexpr float Height = 1100;

// The text sits in the upper part of the holder, which leaves the lower part free for the bonus
// clock. Both captions take the same place on the card, so just one may be active at a time;
// returning the holder lets Refresh switch text and clock together.
Engine::GameObject* Caption(const char* name, Engine::GameObject* parent, const char* key) {
    Engine::GameObject* holder = W::Place(name, parent, {Width - 100, 200}, {0, -60});
    W::AddLabel(W::Place("Text", holder, {Width - 120, 90}, {0, 40}), 48, Engine::Color::FromRgb(0x3A2E2A),
                Engine::Color::FromRgb(0xFFF6E0))
        ->SetStartKey(key);
    return holder;
}

}  // namespace

Engine::GameObject* AdsOfferPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* card = W::Popup("AdsOfferPanel", parent, {Width, Height});
    Engine::GameObject* root = card->Parent();
    // Inactive while it is put together, so that the panel does not start before its buttons and
    // texts are set.
    root->SetActive(false);
    auto* panel = root->AddComponent<AdsOfferPanel>();
    W::Header(card, Width, Height / 2 - 70, "#bank_pack_removeAds");
    panel->returnButton = W::CloseButton(card, {Width / 2 - 70, Height / 2 - 70});
    W::Emoji("Icon", card, {300, 300}, {0, 230}, "\U0001F6AB");

    panel->normalState = Caption("NormalState", card, "#ads_offer_normal");
    Engine::GameObject* bonus = Caption("BonusState", card, "#ads_offer_bonus");
    Engine::GameObject* clock =
        W::Pill("Timer", bonus, {400, 96}, {0, -50}, Engine::Color::FromRgb(0x1B1F5C).WithAlpha(0.85f));
    W::Emoji("Icon", clock, {70, 70}, {-150, 0}, "\u23F0");
    auto* timer = clock->AddComponent<VardixGames::UI::CountdownTimer>();
    timer->label = W::AddLabel(W::Place("Label", clock, {280, 80}, {30, 0}), 48,
                               Engine::Color::FromRgb(0xFFD23F), Engine::Color::FromRgb(0x1B1F5C));
    panel->stateBonusTimer = timer;
    panel->bonusState = bonus;

    Engine::Button* buy = nullptr;
    panel->price = BankCards::PriceButton(card, {560, 150}, {0, -380}, &buy);
    panel->buyButton = buy;
    root->SetActive(true);
    return root;
}

void AdsOfferPanel::Start() {
    if (auto* button = returnButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &AdsOfferPanel::Return));
    if (auto* button = buyButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &AdsOfferPanel::Buy));
    // The signal is static and outlives the panel, so OnDestroy has to remove the same binding.
    VardixGames::IAP::IAP::onPurchaseSuccess.Add(PaymentHandler::Bind(this, &AdsOfferPanel::OnPurchase));
    Refresh();
}

void AdsOfferPanel::OnDestroy() {
    VardixGames::IAP::IAP::onPurchaseSuccess.Remove(PaymentHandler::Bind(this, &AdsOfferPanel::OnPurchase));
}

void AdsOfferPanel::Refresh() {
    OffersManager& offers = OffersManager::Instance();
    const AdsOfferState state = offers.GetAdsOfferState();
    if (state == AdsOfferState::Disabled) {
        Close();
        return;
    }
    const bool bonus = state == AdsOfferState::Bonus;
    const Scheme::BankPackData* pack =
        OffersManager::GetPack(bonus ? OffersManager::PackRemoveAdsBonusID : OffersManager::PackRemoveAdsID);
    if (!pack) {
        Close();
        return;
    }
    // Buy sells this copy, so it has to be the same pack whose price is shown below.
    packData.emplace(*pack);
    if (auto* normal = normalState.Get())
        normal->SetActive(!bonus);
    if (auto* timed = bonusState.Get())
        timed->SetActive(bonus);
    if (auto* timer = stateBonusTimer.Get(); timer && bonus) {
        timer->SetProvider(VardixGames::UI::CountdownTimer::TimeProvider(&ProfileEvents::GameClock))
            .SetKeys(VardixGames::Lang::LangKey(TimeLocalizationKey));
        // Attached before the countdown starts, so its end is not missed. WhileAlive keeps the
        // callback, which captures this, from running on a destroyed panel.
        timer->onComplete.Once(WhileAlive([this] { Close(); }));
        timer->Countdown(offers.GetAdsOfferTime());
    }
    if (auto* label = price.Get())
        label->SetText(VardixGames::IAP::IAP::GetPrice(pack->id.value_or("")));
}

void AdsOfferPanel::Buy() {
    Application::snd().tapBtn.PlayEffect();
    if (packData)
        IAPManager::BuyProduct(*packData);
}

void AdsOfferPanel::Return() {
    Application::snd().tapBtn.PlayEffect();
    Close();
}

// Runs for each successful payment while subscribed, whichever pack was bought. The panel closes
// first, so it closes even when the alias has no pack in the configuration and no goods are shown.
void AdsOfferPanel::OnPurchase(VardixGames::IAP::IAPPayment payment) {
    Close();
    const Scheme::BankPackData* pack = Cfg::bank ? Cfg::bank->GetPackData(payment.alias) : nullptr;
    if (!pack)
        return;
    // Makes the menu's AdsOfferButton read the offer state again, so its look follows the
    // purchase.
    OffersManager::Instance().AdsOfferChanged.Fire();
    GoodsReceivingPanel::Show(ReceivedGoods::ItemsAndActions(*pack), {}, true);
}

}  // namespace Game::Bank

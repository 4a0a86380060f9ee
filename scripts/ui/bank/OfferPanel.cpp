/*
 * Builds and runs the popup that sells one pack. Build lays out the card and stores the widgets in
 * the panel, Awake wires the buttons and the purchase signal, and OnShow passes the pack it is
 * given to Set, which fills the widgets and keeps the pack for Buy. Buy only starts the purchase;
 * the result comes back through the signal to OnPurchase, which shows the goods and then closes
 * the popup.
 */
#include "scripts/ui/bank/OfferPanel.h"

#include <string>

#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "libs/iap/IAP.h"
#include "libs/lang/LangText.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/iap/BankPackRules.h"
#include "scripts/iap/IAPManager.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/ui/bank/BankCards.h"
#include "scripts/ui/bank/BankPackBehaviour.h"
#include "scripts/ui/menu/GoodsReceivingPanel.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game::Bank {

namespace {

using W = MenuWidgets;
// The signal's own handler type: a converted delegate would lose the identity Remove needs.
using PaymentHandler = VardixGames::Core::Signal<VardixGames::IAP::IAPPayment>::Handler;

constexpr float Width = 980;
constexpr float Height = 1180;
constexpr const char* OfferTextKey = "#offer_text";

}  // namespace

// Popup returns the inner card, so the panel component goes on the card's parent, which is also
// what the caller receives.
Engine::GameObject* OfferPanel::Build(Engine::GameObject* parent, const char* titleKey) {
    Engine::GameObject* card = W::Popup("OfferPanel", parent, {Width, Height});
    Engine::GameObject* root = card->Parent();
    // Kept inactive while it is put together, so that Awake runs only after returnButton and
    // buyButton are set. With an active root, Awake would find both empty and skip their
    // listeners.
    root->SetActive(false);
    auto* panel = root->AddComponent<OfferPanel>();
    W::Header(card, Width, Height / 2 - 70, titleKey);
    panel->returnButton = W::CloseButton(card, {Width / 2 - 70, Height / 2 - 70});

    W::Emoji("Gift", card, {300, 300}, {0, 300}, "\U0001F381");
    Engine::GameObject* badge =
        W::Pill("Benefit", card, {300, 120}, {250, 410}, Engine::Color::FromRgb(0xD9534F));
    badge->Transform().SetLocalRotationZ(-10);
    panel->benefitLabel = W::AddText(W::Place("Label", badge, {270, 100}, {0, 0}), 72, Engine::Color::White(),
                                     Engine::Color::FromRgb(0xA33A36));
    W::AddLabel(W::Place("Text", card, {Width - 120, 90}, {0, 110}), 44, Engine::Color::FromRgb(0x3A2E2A),
                Engine::Color::FromRgb(0xFFF6E0))
        ->SetStartKey(OfferTextKey);

    Engine::GameObject* row = W::Place("Items", card, {Width - 60, 240}, {-0, -120});
    panel->items = BankCards::ItemSlots(row, 170, 46);

    // PriceButton returns the price label and hands the button back through this pointer.
    Engine::Button* buy = nullptr;
    panel->price = BankCards::PriceButton(card, {560, 150}, {0, -420}, &buy);
    panel->buyButton = buy;
    root->SetActive(true);
    return root;
}

Engine::GameObject* OfferPanel::BuildStarter(Engine::GameObject* parent) {
    return Build(parent, "#bank_pack_starterBundle");
}

Engine::GameObject* OfferPanel::BuildPro(Engine::GameObject* parent) {
    return Build(parent, "#bank_pack_proBundle");
}

void OfferPanel::Awake() {
    if (auto* button = returnButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &OfferPanel::Return));
    if (auto* button = buyButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &OfferPanel::Buy));
    // Pairs with the Remove in OnDestroy, which must bind the same object and method for the
    // signal to find this entry.
    VardixGames::IAP::IAP::onPurchaseSuccess.Add(PaymentHandler::Bind(this, &OfferPanel::OnPurchase));
}

void OfferPanel::OnDestroy() {
    VardixGames::IAP::IAP::onPurchaseSuccess.Remove(PaymentHandler::Bind(this, &OfferPanel::OnPurchase));
}

// Without a pack argument the widgets keep their earlier content, and packData stays as it was.
void OfferPanel::OnShow(const Tav::ShowData& data) {
    PanelBehaviour::OnShow(data);
    if (const auto* pack = Tav::ShowArg<Scheme::BankPackData>(data, 0))
        Set(*pack);
}

// Stores its own copy of the pack, since Buy needs it long after the show arguments were read. A
// later call replaces it.
void OfferPanel::Set(const Scheme::BankPackData& data) {
    packData.emplace(data);
    BankPackBehaviour::FillItems(items, data);
    if (auto* label = price.Get())
        label->SetText(VardixGames::IAP::IAP::GetPrice(data.id.value_or("")));
    // A benefit of 50 reads "50%".
    if (auto* label = benefitLabel.Get())
        label->SetText(Engine::Format(BenefitFormat, data.benefit));
}

// Before the first Set there is no pack, so a tap makes its sound and buys nothing.
void OfferPanel::Buy() {
    Application::snd().tapBtn.PlayEffect();
    if (packData)
        IAPManager::BuyProduct(*packData);
}

void OfferPanel::Return() {
    Application::snd().tapBtn.PlayEffect();
    Close();
}

// Finds the pack by the payment's alias in the bank config, not in packData. A missing config, an
// unknown alias or a pack without items leaves nothing to show, so the popup closes at once.
void OfferPanel::OnPurchase(VardixGames::IAP::IAPPayment payment) {
    const Scheme::BankPackData* pack = Cfg::bank ? Cfg::bank->GetPackData(payment.alias) : nullptr;
    if (!pack || BankPackRules::ItemCount(*pack) == 0) {
        Close();
        return;
    }
    // The popup closes when the goods panel calls back. WhileAlive guards the captured this, as
    // the popup may be gone by then.
    GoodsReceivingPanel::Show(*pack->items, WhileAlive([this] { Close(); }), true);
}

}  // namespace Game::Bank

/*
 * Builds the piggy bank's popup and shows the bank's state in it. Register ties Build to the
 * resource path of the UI entry that Show opens; OnShow then notifies the bank and fills in the
 * view. Buying only starts a purchase through IAPManager: the panel changes when the bank raises
 * OnBought, which leads back to UpdateView. That method derives the pictures, the texts and the
 * choice between the buy button and the lock from the coins, the two limits in the config and
 * whether the bank is found.
 */
#include "scripts/ui/menu/PiggyPanel.h"

#include <string>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"
#include "libs/core/StringUtils.h"
#include "libs/iap/IAP.h"
#include "libs/ui/TapHandler.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/iap/IAPManager.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileConfig.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/scheme/PiggyBankData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;
using Engine::Color;
using VardixGames::Core::StringUtils;

constexpr Engine::Vector2 CardSize{900, 1240};
const Color Ink = Color::FromRgb(0x3A2E2A);
const Color Cream = Color::FromRgb(0xFFF8EC);

VardixGames::Lang::LangText* BodyText(const std::string& name, Engine::GameObject* card, float y,
                                      float height, int size) {
    auto* label = W::AddLabel(W::Place(name, card, {CardSize.x - 100, height}, {0, y}), size, Ink, Cream);
    // AddLabel is given an outline colour, but body text is drawn without an outline, so it is
    // taken off again here.
    label->Object().GetComponent<Engine::Text>()->SetOutline(std::nullopt);
    return label;
}

}  // namespace

void PiggyPanel::Show() {
    UI::PiggyBankPanel.Show();
}

void PiggyPanel::Register() {
    Engine::Resources::RegisterBuilder(UI::PiggyBankPanel.resourcePath,
                                       Engine::Resources::Builder(&PiggyPanel::Build));
}

Engine::GameObject* PiggyPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* card = W::Popup("PiggyPanel", parent, CardSize);
    Engine::GameObject* root = card->Parent();
    // Awake wires the close and buy buttons, so the panel stays inactive until both are assigned.
    root->SetActive(false);
    auto* panel = root->AddComponent<PiggyPanel>();

    // Taps on the dimmed ground around the card close it.
    Engine::GameObject* outside = Engine::GameObject::Create("Outside", root);
    // Anchors at opposite corners with a zero size delta stretch the object over the whole root,
    // whatever the screen's size.
    outside->Transform().SetAnchors({0, 0}, {1, 1});
    outside->Transform().SetSizeDelta({0, 0});
    // As the first sibling it lies beneath the card, so it gets just the taps that the card does
    // not take.
    outside->SetAsFirstSibling();
    // The image is invisible, but it gives the tap handler a surface to be hit.
    outside->AddComponent<Engine::Image>()->SetColor(Color::Clear());
    panel->outside = outside->AddComponent<VardixGames::UI::TapHandler>();

    W::Header(card, CardSize.x, CardSize.y / 2, "#bank_pack_piggyBank");
    panel->closeBtn = W::CloseButton(card, {CardSize.x / 2 - 70, CardSize.y / 2});

    // The glow is created before the piggy so that it is drawn behind it.
    Engine::GameObject* glow =
        W::Pill("FullGlow", card, {520, 420}, {0, 280}, Color::FromRgb(0xFFD23F).WithAlpha(0.45f));
    glow->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    panel->bgFull = glow;
    W::Emoji("Piggy", card, {380, 380}, {0, 280}, "\U0001F437");
    panel->eyesClosed = &W::Emoji("Sleeping", card, {130, 130}, {190, 430}, "\U0001F4A4")->Object();
    panel->eyesOpened = &W::Emoji("Sparkles", card, {130, 130}, {-190, 430}, "\u2728")->Object();
    panel->bucksFull = &W::Emoji("MoneyBags", card, {170, 170}, {210, 130}, "\U0001F4B0")->Object();

    Engine::GameObject* coins = W::Pill("Coins", card, {420, 110}, {0, 30}, Color::FromRgb(0x1B1F5C));
    coins->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    W::Emoji("Coin", coins, {84, 84}, {-150, 0}, "\U0001FA99");
    panel->coinsLabel = W::AddText(W::Place("Label", coins, {300, 90}, {40, 0}), 56, Color::FromRgb(0xFFD23F),
                                   Color::FromRgb(0x1B1F5C));

    panel->descText = BodyText("Description", card, -120, 150, 42);
    panel->tipText = BodyText("Tip", card, -250, 80, 34);

    Engine::Button* buy = W::PillButton("BuyButton", card, {620, 140}, {0, -440}, Color::FromRgb(0x3BA55C),
                                        Color::FromRgb(0x23793E));
    panel->buyBtn = buy;
    panel->buyLabel = W::AddLabel(W::Place("Label", &buy->Object(), {580, 110}, {0, 0}), 52, Color::White(),
                                  Color::FromRgb(0x23793E));
    // The lock has the buy button's exact size and place, and UpdateView shows one or the other.
    // Move or resize them together.
    Engine::GameObject* locked = W::Pill("Disabled", card, {620, 140}, {0, -440}, Color::FromRgb(0xA89F96));
    W::Emoji("Lock", locked, {90, 90}, {0, 0}, "\U0001F512");
    panel->disabled = locked;
    root->SetActive(true);
    return root;
}

void PiggyPanel::Awake() {
    if (auto* button = closeBtn.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &PiggyPanel::WhenClose));
    if (auto* button = buyBtn.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &PiggyPanel::WhenBuy));
    Profile::piggyBank->OnBought.Add(
        Engine::Delegate<void(std::int32_t)>::Bind(this, &PiggyPanel::WhenBought));
}

// The bank lives in the profile and is not part of this tree, so the handler bound to this panel
// has to be taken off before the panel goes.
void PiggyPanel::OnDestroy() {
    Profile::piggyBank->OnBought.Remove(
        Engine::Delegate<void(std::int32_t)>::Bind(this, &PiggyPanel::WhenBought));
}

void PiggyPanel::OnShow(const Tav::ShowData&) {
    Application::snd().windowOpen.PlayEffect();
    // The bank is told before the view is read, so the texts reflect any change this call makes to
    // it.
    Profile::piggyBank->Show();
    UpdateView();
}

void PiggyPanel::OnTapOutside() {
    WhenClose();
}

void PiggyPanel::WhenClose() {
    Application::snd().tapBtn.PlayEffect();
    Close();
}

// Without a loaded bank config, or without this pack in it, the tap does nothing. Nothing is
// credited or redrawn here either; that waits for WhenBought.
void PiggyPanel::WhenBuy() {
    const Scheme::BankPackData* pack = Cfg::bank ? Cfg::bank->GetPackData(PackId) : nullptr;
    if (pack)
        IAPManager::BuyProduct(*pack);
}

void PiggyPanel::WhenBought(std::int32_t) {
    UpdateView();
}

void PiggyPanel::UpdateView() {
    const ProfilePiggyBank& bank = *Profile::piggyBank;
    const Scheme::PiggyBankData& config = ProfileConfig::PiggyBank();
    const std::int32_t coins = bank.GetCoins();
    // If buying started at 500 coins and the bank held 1000, then 499 would show the sleeping
    // piggy and the lock, 500 to 999 the sparkles and the buy button, and 1000 the money bags and
    // the glow as well.
    const bool low = coins < config.buyFromCoins;
    const bool full = coins == config.maxCoins;
    if (auto* label = coinsLabel.Get())
        label->SetText(StringUtils::ToDelimiterString(coins));
    // The first pair fixes the element type as a weak reference and a flag. The loop works on
    // copies of the references and skips objects that no longer exist.
    for (const auto& [look, shown] :
         {std::pair{eyesClosed, low}, {disabled, low}, {eyesOpened, !low}, {bucksFull, full}, {bgFull, full}})
        if (Engine::GameObject* object = look.Get())
            object->SetActive(shown);
    if (auto* button = buyBtn.Get())
        button->Object().SetActive(!low);
    // Found wins over full: a full bank that has been found gives "#piggy_desc_found", and
    // "#piggy_desc_full" appears only before that. The same word ends the tip's key, so a new
    // state needs a text under both prefixes.
    const std::string word = bank.IsFound() ? "found" : full ? "full" : "filling";
    if (auto* text = descText.Get())
        text->Set("#piggy_desc_" + word).Render();
    // The tip's "coins" argument is the bank's capacity, not the amount it holds now, which the
    // coin label shows.
    if (auto* text = tipText.Get())
        text->Set("#piggy_tip_" + word)
            .Add("coins", StringUtils::ToDelimiterString(config.maxCoins))
            .Render();
    // The price is asked for again at each update, so the label follows what the store reports by
    // then.
    if (auto* text = buyLabel.Get())
        text->Set(std::string("#piggy_buy")).Add("price", VardixGames::IAP::IAP::GetPrice(PackId)).Render();
}

}  // namespace Game

#include "scripts/ui/level/BuyCardsOptionsPanel.h"

#include <string>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Text.h"
#include "libs/core/StringUtils.h"
#include "libs/tav/ShowData.h"
#include "scripts/ads/AdsController.h"
#include "scripts/core/Application.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/scheme/ExtraDeckData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/BuyCardsViews.h"
#include "scripts/ui/level/specialcards/CardViews.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;

constexpr float ColumnX = 210;

// One option: its ground, the cards it gives and its button below.
Engine::GameObject* Column(const char* name, Engine::GameObject* card, float x) {
    Engine::GameObject* column = W::Place(name, card, {380, 560}, {x, -60});
    CardViews::Rounded(*column, Engine::Color::FromRgb(0xF3E6CF), 40);
    return column;
}

}  // namespace

void BuyCardsOptionsPanel::Show(std::int32_t coinsPrice) {
    UI::BuyCardsOptionsPanel.Show({coinsPrice});
}

void BuyCardsOptionsPanel::Register() {
    Engine::Resources::RegisterBuilder(UI::BuyCardsOptionsPanel.resourcePath,
                                       Engine::Resources::Builder(&BuyCardsOptionsPanel::Build));
}

Engine::GameObject* BuyCardsOptionsPanel::Build(Engine::GameObject* parent) {
    Engine::Button* close = nullptr;
    Engine::GameObject* card = BuyCardsViews::Card("BuyCardsOptionsPanel", parent, {900, 860}, close);
    Engine::GameObject* root = card->Parent();
    // Inactive while building, so the panel binds its buttons once they exist.
    root->SetActive(false);
    auto* panel = root->AddComponent<BuyCardsOptionsPanel>();
    panel->closeButton = close;
    Engine::GameObject* coins = Column("ForCoins", card, -ColumnX);
    panel->forCoinsCardsCountText = BuyCardsViews::CardsBadge(coins, {0, 90});
    Engine::Text* price = nullptr;
    panel->forCoinsButton = BuyCardsViews::CoinsButton(coins, {0, -170}, price);
    panel->coinsPriceText = price;
    Engine::GameObject* ad = Column("ForAd", card, ColumnX);
    panel->forAdCardsCountText = BuyCardsViews::CardsBadge(ad, {0, 90});
    panel->forAdButton = BuyCardsViews::AdButton(ad, {0, -170});
    root->SetActive(true);
    return root;
}

void BuyCardsOptionsPanel::Awake() {
    if (forCoinsButton)
        forCoinsButton->OnClick().AddListener(Engine::Action::Bind(this, &BuyCardsOptionsPanel::ForCoins));
    if (forAdButton)
        forAdButton->OnClick().AddListener(Engine::Action::Bind(this, &BuyCardsOptionsPanel::ForAd));
    if (closeButton)
        closeButton->OnClick().AddListener(Engine::Action::Bind(this, &BuyCardsOptionsPanel::CloseNow));
}

void BuyCardsOptionsPanel::OnDestroy() {
    if (forCoinsButton)
        forCoinsButton->OnClick().RemoveListener(Engine::Action::Bind(this, &BuyCardsOptionsPanel::ForCoins));
    if (forAdButton)
        forAdButton->OnClick().RemoveListener(Engine::Action::Bind(this, &BuyCardsOptionsPanel::ForAd));
    if (closeButton)
        closeButton->OnClick().RemoveListener(Engine::Action::Bind(this, &BuyCardsOptionsPanel::CloseNow));
}

void BuyCardsOptionsPanel::OnShow(const Tav::ShowData& data) {
    const auto* price = Tav::ShowArg<std::int32_t>(data, 0);
    coinsPrice = price ? *price : 0;
    const auto& deck = ExtraDeckBehaviour::Data();
    if (coinsPriceText)
        coinsPriceText->SetText(VardixGames::Core::StringUtils::ToDelimiterString(coinsPrice));
    if (forCoinsCardsCountText)
        forCoinsCardsCountText->SetText("+" + std::to_string(deck.addCardAmount));
    if (forAdCardsCountText)
        forAdCardsCountText->SetText("+" + std::to_string(deck.addCardForAdAmount));
}

void BuyCardsOptionsPanel::ForCoins() {
    Application::snd().tapBtn.PlayEffect();
    ExtraDeckBehaviour* deck = BuyCardsViews::Deck();
    if (deck && deck->TryBuyForCoins(coinsPrice, "buy_extra_cards"))
        AddCardsToDeck(false, ExtraDeckBehaviour::Data().addCardAmount);
}

void BuyCardsOptionsPanel::ForAd() {
    Application::snd().tapBtn.PlayEffect();
    AdsController::ShowRewarded(AdContext::GetCards,
                                Engine::Action::Bind(this, &BuyCardsOptionsPanel::OnAdFinished),
                                Engine::Action::Bind(this, &BuyCardsOptionsPanel::CloseNow));
}

void BuyCardsOptionsPanel::OnAdFinished() {
    AddCardsToDeck(true, ExtraDeckBehaviour::Data().addCardForAdAmount);
}

void BuyCardsOptionsPanel::AddCardsToDeck(bool forAd, std::int32_t cardAmount) {
    // The coin price goes with the ad option too.
    BuyCardsViews::SendPurchase(forAd, coinsPrice);
    if (ExtraDeckBehaviour* deck = BuyCardsViews::Deck())
        deck->AddCardsToDeck(forAd, cardAmount);
    Close();
}

}  // namespace Game

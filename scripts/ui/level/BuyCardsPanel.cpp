#include "scripts/ui/level/BuyCardsPanel.h"

#include <string>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangText.h"
#include "libs/tav/ShowData.h"
#include "scripts/ads/AdsController.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/scheme/ExtraDeckData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/BuyCardsViews.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;

std::int32_t IntArg(const Tav::ShowData& data, std::size_t index) {
    const auto* value = Tav::ShowArg<std::int32_t>(data, index);
    return value ? *value : 0;
}

}  // namespace

void BuyCardsPanel::Register() {
    Engine::Resources::RegisterBuilder(UI::BuyCardsPanel.resourcePath,
                                       Engine::Resources::Builder(&BuyCardsPanel::Build));
}

Engine::GameObject* BuyCardsPanel::Build(Engine::GameObject* parent) {
    Engine::Button* close = nullptr;
    Engine::GameObject* card = BuyCardsViews::Card("BuyCardsPanel", parent, {880, 860}, close);
    auto* panel = card->Parent()->AddComponent<BuyCardsPanel>();
    panel->closeButton = close;
    panel->mainText = W::AddLabel(W::Place("MainText", card, {780, 130}, {0, 220}), 48,
                                  Engine::Color::FromRgb(0x3A2E2A), Engine::Color::FromRgb(0xFFF8EC));
    panel->cardsCountRewardText = BuyCardsViews::CardsBadge(card, {0, 10});

    Engine::GameObject* row = W::Place("Buttons", card, {800, 150}, {0, -270});
    auto* layout = row->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(40);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    Engine::Text* price = nullptr;
    panel->forCoinsButton = BuyCardsViews::CoinsButton(row, {0, 0}, price);
    panel->restoreCoinsPricedText = price;
    panel->forAdButton = BuyCardsViews::AdButton(row, {0, 0});
    panel->spacer = W::Place("Spacer", row, {0, 130}, {0, 0});
    return card->Parent();
}

void BuyCardsPanel::OnShow(const Tav::ShowData& data) {
    maxRewardCountPerLevel = ExtraDeckBehaviour::Data().maxUsePerLevel;
    price = IntArg(data, 0);
    cardsCount = IntArg(data, 1);
    if (mainText)
        mainText->Set(MainTextKey).Add("count", cardsCount).Render();
    if (cardsCountRewardText)
        cardsCountRewardText->SetText("+" + std::to_string(cardsCount));
    if (restoreCoinsPricedText)
        restoreCoinsPricedText->SetText(std::to_string(price));
    Unbind();
    if (forCoinsButton)
        forCoinsButton->OnClick().AddListener(Engine::Action::Bind(this, &BuyCardsPanel::ForCoins));
    if (forAdButton)
        forAdButton->OnClick().AddListener(Engine::Action::Bind(this, &BuyCardsPanel::ForAdButton));
    if (closeButton)
        closeButton->OnClick().AddListener(Engine::Action::Bind(this, &BuyCardsPanel::CloseNow));
    const ExtraDeckBehaviour* deck = BuyCardsViews::Deck();
    const bool limited = deck && maxRewardCountPerLevel != -1 &&
                         deck->CardAdsAdditionCounter() >= static_cast<std::uint32_t>(maxRewardCountPerLevel);
    if (forAdButton)
        forAdButton->Object().SetActive(!limited);
    if (spacer)
        spacer->SetActive(limited);
}

void BuyCardsPanel::ForCoins() {
    ExtraDeckBehaviour* deck = BuyCardsViews::Deck();
    if (!deck || !deck->TryBuyForCoins(price, "buy_extra_cards"))
        return;
    BuyCardsViews::SendPurchase(false, price);
    deck->AddCardsToDeck(false, cardsCount);
    Close();
}

void BuyCardsPanel::ForAdButton() {
    AdsController::ShowRewarded(AdContext::GetCards, Engine::Action::Bind(this, &BuyCardsPanel::OnAdFinished),
                                Engine::Action::Bind(this, &BuyCardsPanel::CloseNow));
}

void BuyCardsPanel::OnAdFinished() {
    BuyCardsViews::SendPurchase(true, 0);
    if (ExtraDeckBehaviour* deck = BuyCardsViews::Deck())
        deck->AddCardsToDeck(true, cardsCount);
    Close();
}

void BuyCardsPanel::Unbind() {
    if (forCoinsButton)
        forCoinsButton->OnClick().RemoveListener(Engine::Action::Bind(this, &BuyCardsPanel::ForCoins));
    if (forAdButton)
        forAdButton->OnClick().RemoveListener(Engine::Action::Bind(this, &BuyCardsPanel::ForAdButton));
    if (closeButton)
        closeButton->OnClick().RemoveListener(Engine::Action::Bind(this, &BuyCardsPanel::CloseNow));
}

void BuyCardsPanel::OnDestroy() {
    Unbind();
}

}  // namespace Game

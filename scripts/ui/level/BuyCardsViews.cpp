#include "scripts/ui/level/BuyCardsViews.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "libs/core/Stats.h"
#include "libs/lang/LangText.h"
#include "scripts/level/LevelController.h"
#include "scripts/stats/UseBoosterEvent.h"
#include "scripts/ui/level/LevelPanel.h"
#include "scripts/ui/level/specialcards/CardViews.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;
using Engine::Color;

constexpr Engine::Vector2 ButtonSize{340, 130};

void Icon(Engine::GameObject* parent, const char* emoji, Engine::Vector2 size, Engine::Vector2 position) {
    auto* image = W::Place("Icon", parent, size, position)->AddComponent<Engine::Image>();
    image->SetSprite(Engine::Sprites::Emoji(emoji));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
}

}  // namespace

Engine::GameObject* BuyCardsViews::Card(const std::string& name, Engine::GameObject* parent,
                                        Engine::Vector2 size, Engine::Button*& closeButton) {
    Engine::GameObject* card = W::Popup(name, parent, size);
    const float top = size.y / 2 - 70;
    Engine::GameObject* header = W::Pill("Header", card, {size.x, 140}, {0, top}, Color::FromRgb(0xF5A524));
    W::AddLabel(W::Place("Title", header, {size.x - 260, 110}, {0, 0}), 60, Color::White(),
                Color::FromRgb(0xC77C0E))
        ->SetStartKey("#level_buy_cards_header");
    closeButton = W::PillButton("CloseButton", card, {110, 110}, {size.x / 2 - 60, top},
                                Color::FromRgb(0xD9534F), Color::FromRgb(0xA33A36));
    W::AddText(W::Place("Label", &closeButton->Object(), {90, 90}, {0, 0}), 60, Color::White(),
               Color::FromRgb(0xA33A36))
        ->SetText("\u2715");
    return card;
}

Engine::Text* BuyCardsViews::CardsBadge(Engine::GameObject* parent, Engine::Vector2 position) {
    Engine::GameObject* badge = W::Place("Cards", parent, {300, 240}, position);
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* back = W::Place("Back", badge, {120, 170}, {static_cast<float>(i - 1) * 50, 20});
        CardViews::Rounded(*back, Color::FromRgb(0x8E9BE8), 18);
        back->Transform().SetLocalRotationZ(static_cast<float>(1 - i) * 12);
        CardViews::Rounded(*W::Place("Inner", back, {108, 158}, {0, 0}), Color::FromRgb(0x5B6CC8), 14);
    }
    Engine::GameObject* count = W::Pill("Count", badge, {150, 80}, {80, -80}, Color::FromRgb(0x3BA55C));
    return W::AddText(W::Place("Text", count, {130, 70}, {0, 0}), 52, Color::White(),
                      Color::FromRgb(0x23793E));
}

Engine::Button* BuyCardsViews::CoinsButton(Engine::GameObject* parent, Engine::Vector2 position,
                                           Engine::Text*& price) {
    Engine::Button* button = W::PillButton("ForCoinsButton", parent, ButtonSize, position,
                                           Color::FromRgb(0x3BA55C), Color::FromRgb(0x23793E));
    Icon(&button->Object(), "\U0001FA99", {80, 80}, {-105, 0});
    price = W::AddText(W::Place("Price", &button->Object(), {200, 100}, {40, 0}), 56, Color::White(),
                       Color::FromRgb(0x23793E));
    price->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
    return button;
}

Engine::Button* BuyCardsViews::AdButton(Engine::GameObject* parent, Engine::Vector2 position) {
    Engine::Button* button = W::PillButton("ForAdButton", parent, ButtonSize, position,
                                           Color::FromRgb(0x4A7BD0), Color::FromRgb(0x2F5AA3));
    Icon(&button->Object(), "\U0001F3AC", {80, 80}, {-105, 0});
    Engine::GameObject* label = W::Place("Label", &button->Object(), {200, 100}, {40, 0});
    W::AddLabel(label, 46, Color::White(), Color::FromRgb(0x2F5AA3))->SetStartKey("#level_buy_cards_ad");
    // One line: a long word shrinks instead of breaking.
    label->GetComponent<Engine::Text>()->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
    return button;
}

ExtraDeckBehaviour* BuyCardsViews::Deck() {
    return LevelPanel::instance ? LevelPanel::instance->extraDeck.Get() : nullptr;
}

void BuyCardsViews::SendPurchase(bool byAds, std::int32_t money) {
    UseBoosterEvent event;
    event.boosterName = "extra_card";
    event.level = LevelController::LevelData() ? LevelController::LevelData()->level : 0;
    event.byAds = byAds;
    event.money = money;
    VardixGames::Core::Stats::Send(event);
}

}  // namespace Game

#include "scripts/ui/level/ExtraDeckView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "scripts/level/CardField.h"
#include "scripts/level/DeckCardBehaviour.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/ExtraGoalBehaviour.h"
#include "scripts/ui/level/specialcards/CardViews.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;
using Engine::Color;

constexpr float PlaceX = 78;
constexpr float CardsY = 160;
constexpr float ButtonsY = 72;

Engine::GameObject* Place(const char* name, Engine::GameObject& parent, Engine::Vector2 position,
                          float scale) {
    Engine::GameObject* place = W::Place(name, &parent, {0, 0}, position);
    place->Transform().SetLocalScale({scale, scale, 1});
    return place;
}

Engine::Button* SmallButton(const char* name, Engine::GameObject& parent, Engine::Vector2 size,
                            Engine::Vector2 position, Color face, Color edge, Engine::Text*& label) {
    Engine::Button* button = W::PillButton(name, &parent, size, position, face, edge);
    label = W::AddText(W::Place("Label", &button->Object(), {size.x - 20, size.y - 10}, {0, 0}), 40,
                       Color::White(), edge);
    return button;
}

}  // namespace

ExtraDeckBehaviour* ExtraDeckView::Build(Engine::GameObject& root, CardField& field,
                                         ExtraGoalBehaviour& extraGoal, float cardSize) {
    Engine::GameObject* object = W::Place("ExtraDeck", &root, {0, 0}, {0, 0});
    object->Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    auto* deck = object->AddComponent<ExtraDeckBehaviour>();
    deck->field = &field;
    deck->extraGoal = &extraGoal;
    deck->deckCardOffset = 4;
    // A card's place is its lower left corner, as on the field.
    const float half = cardSize * CardScale / 2;
    deck->deckPlaceRt = Place("DeckPlace", *object, {-PlaceX - half, CardsY - half}, CardScale);
    deck->activePlaceRt = Place("ActivePlace", *object, {PlaceX - half, CardsY - half}, CardScale);
    deck->cardBehaviour = [cardSize](Engine::GameObject& parent) {
        DeckCardBehaviour* card = CardViews::Build<DeckCardBehaviour>(parent, cardSize);
        card->Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        return card;
    };

    Engine::Text* label = nullptr;
    deck->returnButton = SmallButton("ReturnButton", *object, {150, 50}, {PlaceX, ButtonsY},
                                     Color::FromRgb(0xF5A524), Color::FromRgb(0xC77C0E), label);
    deck->returnPriceText = label;
    label->Transform().SetAnchoredPosition({18, 0});
    auto* coin =
        W::Place("Coin", &deck->returnButton->Object(), {40, 40}, {-45, 0})->AddComponent<Engine::Image>();
    coin->SetSprite(Engine::Sprites::Emoji("\U0001FA99"));
    coin->SetRaycastTarget(false);

    deck->moreButton = SmallButton("MoreButton", *object, {116, 116}, {-PlaceX, CardsY + 6},
                                   Color::FromRgb(0x3BA55C), Color::FromRgb(0x23793E), label);
    deck->moreCountText = label;
    deck->quitButton = SmallButton("QuitButton", *object, {150, 50}, {-PlaceX, ButtonsY},
                                   Color::FromRgb(0xD9534F), Color::FromRgb(0xA33A36), label);
    label->SetText("\u2715");
    deck->UpdateButtons();
    return deck;
}

}  // namespace Game

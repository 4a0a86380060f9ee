/*
 * Builds the booster row of the level screen and the overlay its boosters use, and wires them to
 * one BoostersBehaviour. Build adds that holder to the given place, then lays out the overlay
 * canvas, a lock tooltip shared by the row, and four buttons that each get the holder and the
 * tooltip. Parts that react to being woken are assembled while their object is inactive, so their
 * fields are set first. Parts needed only during a use, such as the hammer overlay and the
 * magnifier, are left hidden.
 */
#include "scripts/ui/level/boosters/BoosterViews.h"

#include <string>

#include "engine/anim/Curve.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangText.h"
#include "scripts/level/CardField.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/level/WildCardBehaviour.h"
#include "scripts/ui/components/TooltipView.h"
#include "scripts/ui/level/boosters/BoosterIcons.h"
#include "scripts/ui/level/boosters/BoostersBehaviour.h"
#include "scripts/ui/level/boosters/HammerBoosterBehaviour.h"
#include "scripts/ui/level/boosters/HammerBoosterOverlay.h"
#include "scripts/ui/level/boosters/RandomizerBoosterBehaviour.h"
#include "scripts/ui/level/boosters/WildCardBoosterBehaviour.h"
#include "scripts/ui/level/boosters/WordFinderBoosterBehaviour.h"
#include "scripts/ui/level/specialcards/CardViews.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using Engine::Color;

const Color kButton = Color::FromRgb(0x4A7BD0);
const Color kButtonEdge = Color::FromRgb(0x2F5AA3);
const Color kDark = Color::FromRgb(0x1B1F5C);

// Ignores raycasts so that a tap on the picture reaches the button beneath it; the lock turns them
// back on because it is a button itself.
Engine::GameObject* Emoji(const std::string& name, Engine::GameObject* parent, const char* emoji, float size,
                          Engine::Vector2 position) {
    auto* object = MenuWidgets::Place(name, parent, {size, size}, position);
    auto* image = object->AddComponent<Engine::Image>();
    image->SetSprite(Engine::Sprites::Emoji(emoji));
    image->SetRaycastTarget(false);
    return object;
}

// Returns the text rather than the pill. The text must stay a direct child of the pill, because
// BoosterBehaviour shows and hides the badge through the text's parent. The label is inset, so a
// 64 by 52 badge holds a 52 by 48 text.
Engine::Text* Badge(const char* name, Engine::GameObject* parent, Engine::Vector2 size,
                    Engine::Vector2 position, Color color) {
    auto* badge = MenuWidgets::Pill(name, parent, size, position, color);
    badge->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    auto* label = MenuWidgets::Place("Text", badge, {size.x - 12, size.y - 4}, {0, 0});
    return MenuWidgets::AddText(label, 36, Color::White(), kDark);
}

// A round button with the booster's emoji, its badges and its lock; the booster object is built
// inactive, so that it wakes with its parts set.
template <typename T>
T* BoosterButton(Engine::GameObject& row, const char* id, float x, TooltipView& tooltip,
                 BoostersBehaviour& holder) {
    auto* slot = MenuWidgets::Place(std::string("Booster_") + id, &row,
                                    {BoosterViews::ButtonSize, BoosterViews::ButtonSize}, {x, 0});
    slot->SetActive(false);
    auto* press = MenuWidgets::PillButton(
        "Button", slot, {BoosterViews::ButtonSize, BoosterViews::ButtonSize}, {0, 0}, kButton, kButtonEdge);
    // The group sits on the button and not on the slot, so greying the booster leaves the lock, a
    // sibling of the button, at full strength and open to taps.
    auto* group = press->Object().AddComponent<Engine::CanvasGroup>();
    Emoji("Icon", &press->Object(), BoosterIcons::Of(id), 100, {0, 4});
    auto* counter = Badge("Counter", &press->Object(), {64, 52}, {56, -56}, Color::FromRgb(0xF5A524));
    // Overlaps the counter's place, which works because BoosterBehaviour::RefreshUI shows one of
    // the two badges and hides the other.
    auto* priceBadge =
        MenuWidgets::Pill("Price", &press->Object(), {130, 52}, {40, -62}, Color::FromRgb(0x3BA55C));
    priceBadge->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    Emoji("Coin", priceBadge, "\U0001FA99", 40, {-38, 0});
    auto* price = MenuWidgets::AddText(MenuWidgets::Place("Text", priceBadge, {80, 48}, {14, 0}), 34,
                                       Color::White(), kDark);
    auto* lockObject = Emoji("Lock", slot, "\U0001F512", 64, {52, 52});
    auto* lockImage = lockObject->GetComponent<Engine::Image>();
    lockImage->SetRaycastTarget(true);
    auto* lock = lockObject->AddComponent<Engine::Button>();
    // Hidden until RefreshState finds the booster both locked and disabled.
    lockObject->SetActive(false);

    auto* booster = slot->AddComponent<T>();
    booster->boosters = &holder;
    booster->canvasGroup = group;
    booster->button = press;
    booster->counter = counter;
    booster->price = price;
    booster->lockButton = lock;
    booster->tooltipView = &tooltip;
    // Waking the slot runs the booster's Awake and OnEnable, which already use the counter and
    // price set above. Anything the caller assigns to the returned booster comes after that.
    slot->SetActive(true);
    return booster;
}

// ShowTooltipLevel moves the pivot onto the tapped booster, and the bubble hangs 130 units below
// it. Scaling is given to the bubble alone, so the pivot keeps its place. The object stays
// inactive until the tooltip is shown.
TooltipView* LockTooltip(Engine::GameObject& root) {
    auto* pivot = MenuWidgets::Place("LockTooltip", &root, {420, 110}, {0, 0});
    auto* scaled = MenuWidgets::Place("Bubble", pivot, {420, 110}, {0, -130});
    auto* ground = scaled->AddComponent<Engine::Image>();
    ground->SetSprite(Engine::ShapeSprites::RoundedRectangle(30));
    ground->SetType(Engine::Image::Type::Sliced);
    ground->SetColor(Color::FromRgb(0xFFF8EC));
    ground->SetRaycastTarget(false);
    auto* label = MenuWidgets::AddLabel(MenuWidgets::Place("Text", scaled, {390, 90}, {0, 0}), 36,
                                        Color::FromRgb(0x3A2E2A), Color::FromRgb(0xFFF8EC));
    auto* view = pivot->AddComponent<TooltipView>();
    view->pivot = pivot;
    view->scaleTransform = &scaled->Transform();
    view->langText = label;
    pivot->SetActive(false);
    return view;
}

// A single burst of 32 particles at time 0. Each lives 0.5 seconds, within the 0.6 second
// duration, while it fades out and shrinks to 0.3 of its size, from 30 to 9.
Engine::ParticleSystem::Settings HitBurst() {
    Engine::ParticleSystem::Settings burst;
    burst.duration = 0.6f;
    burst.bursts = {{0.0f, 32}};
    burst.lifetime = 0.5f;
    burst.startSpeed = 520.0f;
    burst.spread = 360.0f;
    burst.startSize = 30.0f;
    burst.gravity = {0, -700};
    burst.colorOverLifetime =
        Engine::Gradient({{Color::FromRgb(0xFFD23F), 0}, {Color::FromRgb(0xF5A524), 1}}, {{1, 0}, {0, 1}});
    burst.sizeOverLifetime = Engine::Curve::Linear(0, 1, 1, 0.3f);
    burst.sprites = {Engine::ShapeSprites::RoundedRectangle(12)};
    return burst;
}

HammerBoosterOverlay* HammerOverlay(Engine::GameObject& canvasObject, BoostersBehaviour& holder) {
    auto* object = MenuWidgets::Place("HammerOverlay", &canvasObject, {0, 0}, {0, 0});
    // Anchors at opposite corners with a zero size make the object fill its parent at whatever
    // screen size.
    object->Transform().SetAnchors({0, 0}, {1, 1});
    object->SetActive(false);
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    auto* tip = MenuWidgets::Place("Tip", object, {900, 120}, {0, 0});
    // The anchors move to the bottom centre first, and the position is then set against them, so
    // the tip and the close button keep their distance from the lower edge. The centres are 160
    // apart, and half of each height (60 and 65) leaves a gap of 35.
    tip->Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    tip->Transform().SetAnchoredPosition({0, 330});
    MenuWidgets::AddLabel(tip, 48, Color::White(), kDark)->Set("#booster_hammer_tip").Render();
    auto* close = MenuWidgets::PillButton("Close", object, {130, 130}, {0, 0}, Color::FromRgb(0xD9534F),
                                          Color::FromRgb(0xA8322E));
    close->Object().Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    close->Object().Transform().SetAnchoredPosition({0, 170});
    MenuWidgets::AddText(MenuWidgets::Place("Label", &close->Object(), {110, 110}, {0, 0}), 60,
                         Color::White(), Color::FromRgb(0xA8322E))
        ->SetText("\u2716");
    // The object is still inactive here and is returned that way, so the overlay wakes only when
    // it is first shown, with its fields filled in.
    auto* overlay = object->AddComponent<HammerBoosterOverlay>();
    overlay->hitEffect = HitBurst();
    overlay->hammerSprite = Engine::Sprites::Emoji(BoosterIcons::Of("hammer"));
    overlay->boosters = &holder;
    overlay->closeBtn = close;
    return overlay;
}

}  // namespace

BoostersBehaviour* BoosterViews::Build(Engine::GameObject& root, Engine::GameObject& place, CardField& field,
                                       InputBoardBehaviour& board, ExtraDeckBehaviour& deck,
                                       const Engine::Action& checkComplete, float cardSize) {
    auto* holder = place.AddComponent<BoostersBehaviour>();
    holder->field = &field;
    holder->inputBoard = &board;
    holder->extraDeck = &deck;
    holder->checkComplete = checkComplete;

    // Over the whole screen, above the field's cards.
    auto* canvasObject = MenuWidgets::Place("BoosterOverlay", &root, {0, 0}, {0, 0});
    canvasObject->Transform().SetAnchors({0, 0}, {1, 1});
    auto* overlayCanvas = canvasObject->AddComponent<Engine::Canvas>();
    overlayCanvas->SetOverrideSorting(true);
    // Created before the hammer overlay and the magnifier, so as the earlier sibling it lies
    // beneath them and darkens only what is behind.
    auto* dim = MenuWidgets::Place("OverlayBackground", canvasObject, {0, 0}, {0, 0});
    dim->Transform().SetAnchors({0, 0}, {1, 1});
    dim->AddComponent<Engine::Image>()->SetColor(Color::Black().WithAlpha(0.55f));
    holder->overlayCanvas = overlayCanvas;
    holder->overlayBackground = dim;
    holder->hammerOverlay = HammerOverlay(*canvasObject, *holder);

    auto* row = &place;
    auto* tooltip = LockTooltip(place);
    // The four buttons stand 195 units apart and centred on the row: -292.5, -97.5, 97.5 and
    // 292.5.
    auto* wild = BoosterButton<WildCardBoosterBehaviour>(*row, "wild", -292.5f, *tooltip, *holder);
    // The template runs after Build has returned, so it captures the card size by value. The joker
    // is placed half a card along both axes: a card size of 100 gives a 60 unit emoji at (50, 50).
    wild->wildCardTemplate = [cardSize](Engine::GameObject& parent) {
        auto* card = CardViews::Build<WildCardBehaviour>(parent, cardSize);
        if (card->back)
            Emoji("Joker", card->back.Get(), BoosterIcons::Of("wild"), cardSize * 0.6f,
                  {cardSize / 2, cardSize / 2});
        return card;
    };
    holder->wildcardBtn = wild;
    holder->hammerBtn = BoosterButton<HammerBoosterBehaviour>(*row, "hammer", -97.5f, *tooltip, *holder);
    holder->randomizerBtn =
        BoosterButton<RandomizerBoosterBehaviour>(*row, "randomizer", 97.5f, *tooltip, *holder);
    auto* finder = BoosterButton<WordFinderBoosterBehaviour>(*row, "finder", 292.5f, *tooltip, *holder);
    // Belongs to the overlay canvas rather than the finder's slot, so it appears above the field
    // and is not bound to the button's place.
    auto* magnifier = Emoji("Magnifier", canvasObject, BoosterIcons::Of("finder"), 260, {0, 110});
    magnifier->SetActive(false);
    finder->magnifierAnimator = magnifier;
    holder->wordFinderBtn = finder;
    // Puts the overlay after the other children root has at this point; a child added to root
    // later would follow it.
    canvasObject->SetAsLastSibling();
    return holder;
}

}  // namespace Game

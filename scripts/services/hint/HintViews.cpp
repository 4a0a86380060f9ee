/*
 * Assembles the hint button, its bubble and its two labels in code and wires them to HintService
 * and HintProvider. Counter makes the bubble and the labels from the same parts: a ground, an
 * icon, a text, a view and a presenter. Build places the service, the button, the labels and the
 * provider on or under one object inside the given place, while the bubble hangs from the root.
 * That object is switched on last, and the provider is returned.
 */
#include "scripts/services/hint/HintViews.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "scripts/level/CardField.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/services/hint/HintProvider.h"
#include "scripts/services/hint/HintService.h"
#include "scripts/ui/menu/MenuWidgets.h"
#include "scripts/ui/mvp/ElementButtonView.h"
#include "scripts/ui/mvp/ElementCounterView.h"

namespace Game {

namespace {

using Engine::Color;
using UI::MVP::ElementCounterPresenter;
using UI::MVP::ElementCounterView;

const Color kDark = Color::FromRgb(0x1B1F5C);

// A counter element: a tinted rounded ground, an optional icon at the left and the text.
ElementCounterPresenter* Counter(const char* name, Engine::GameObject& parent, Engine::Vector2 size,
                                 Engine::Vector2 position, Color ground, int fontSize, Color textColor,
                                 Color outline, bool icon) {
    auto* object = MenuWidgets::Place(name, &parent, size, position);
    auto* background = object->AddComponent<Engine::Image>();
    background->SetType(Engine::Image::Type::Sliced);
    background->SetColor(ground);
    // Neither ground nor icon takes touches, so a tap on a label or the bubble is not caught by
    // these images.
    background->SetRaycastTarget(false);
    // The icon is a square 8 shorter than the element, and the text gets the rest. For the 860 by
    // 120 bubble the icon is 112 wide at x -370, and the text is 724 wide at x 56, starting 8 to
    // the right of the icon. Without an icon the image remains at size zero, so the view's
    // reference is still set, and the text is centred.
    const float iconSize = icon ? size.y - 8 : 0;
    auto* iconImage = MenuWidgets::Place("Icon", object, {iconSize, iconSize}, {-size.x / 2 + size.y / 2, 0})
                          ->AddComponent<Engine::Image>();
    iconImage->SetRaycastTarget(false);
    auto* text = MenuWidgets::AddText(
        MenuWidgets::Place("Text", object, {size.x - iconSize - 24, size.y - 8}, {iconSize / 2, 0}), fontSize,
        textColor, outline);
    auto* view = object->AddComponent<ElementCounterView>();
    view->backgroundImage = background;
    view->iconImage = iconImage;
    view->counterText = text;
    auto* presenter = object->AddComponent<ElementCounterPresenter>();
    presenter->view = view;
    // Starts hidden; HintProvider shows it once there is something to display.
    object->SetActive(false);
    return presenter;
}

}  // namespace

HintProvider* HintViews::Build(Engine::GameObject& root, Engine::GameObject& place, CardField& field,
                               InputBoardBehaviour& board, ExtraDeckBehaviour& deck) {
    // Built inactive, so that each part wakes with its references set.
    const float size = place.Transform().SizeDelta().x;
    // The button is a square whose side is the width of the place, whatever the height of the
    // place.
    auto* object = MenuWidgets::Place("Hint", &place, {size, size}, {0, 0});
    object->SetActive(false);
    auto* service = object->AddComponent<HintService>();
    service->cardField = &field;
    service->inputBoardBehaviour = &board;
    service->extraDeckBehaviour = &deck;

    auto* press = MenuWidgets::PillButton("HintButton", object, {size, size}, {0, 0},
                                          Color::FromRgb(0xF5A524), Color::FromRgb(0xC77C0E));
    auto* bulb = MenuWidgets::Place("Icon", &press->Object(), {size * 0.66f, size * 0.66f}, {0, 4})
                     ->AddComponent<Engine::Image>();
    bulb->SetSprite(Engine::Sprites::Emoji("\U0001F4A1"));
    // The bulb lies over the button, so it must let the press through to it.
    bulb->SetRaycastTarget(false);
    auto* buttonView = press->Object().AddComponent<UI::MVP::ElementButtonView>();
    buttonView->button = press;
    auto* buttonPresenter = press->Object().AddComponent<UI::MVP::ElementButtonPresenter>();
    buttonPresenter->view = buttonView;

    // Across the screen's middle, above the field's cards.
    auto* bubble = Counter("HintBubble", root, {860, 120}, {0, BubbleY}, Color::FromRgb(0xFFF8EC), 44,
                           Color::FromRgb(0x3A2E2A), Color::FromRgb(0xFFF8EC), true);
    auto* bubbleCanvas = bubble->Object().AddComponent<Engine::Canvas>();
    // Gives the bubble a sorting layer of its own instead of the order it would inherit from the
    // root.
    bubbleCanvas->SetOverrideSorting(true);
    bubbleCanvas->SetSortingLayerName(BubbleSortingLayer);
    // The counter and the price sit near the same corner and overlap, which works because
    // UpdateLabels shows at most one of them.
    auto* counter = Counter("HintCounter", *object, {64, 52}, {56, -56}, Color::FromRgb(0x4A7BD0), 36,
                            Color::White(), kDark, false);
    auto* price = Counter("HintPrice", *object, {130, 52}, {40, -62}, Color::FromRgb(0x3BA55C), 34,
                          Color::White(), kDark, true);

    auto* provider = object->AddComponent<HintProvider>();
    provider->elementButtonPresenter = buttonPresenter;
    provider->elementHintPresenter = bubble;
    provider->elementCounterPresenter = counter;
    provider->elementPricePresenter = price;
    provider->inputBoardBehaviour = &board;
    provider->hintService = service;
    // One ground sprite serves all three models. The counter's model gets no icon, as its element
    // was built without room for one.
    const auto ground = Engine::ShapeSprites::RoundedRectangle(26);
    provider->elementHintModel->backgroundSprite = ground;
    provider->elementHintModel->iconSprite = Engine::Sprites::Emoji("\U0001F4A1");
    provider->elementCounterModel->backgroundSprite = ground;
    provider->elementPriceModel->backgroundSprite = ground;
    provider->elementPriceModel->iconSprite = Engine::Sprites::Emoji("\U0001FA99");
    // HintService tests its references when it starts listening and skips those that are null, so
    // switching the object on before they are set would leave it deaf to the field and the board.
    // The bubble is not a child of this object and stays hidden.
    object->SetActive(true);
    return provider;
}

}  // namespace Game

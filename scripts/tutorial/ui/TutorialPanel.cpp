#include "scripts/tutorial/ui/TutorialPanel.h"

#include <string>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangText.h"
#include "scripts/tutorial/ui/TipComponent.h"
#include "scripts/tutorial/ui/TutorialTapHand.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using Engine::Color;

constexpr Engine::Vector2 kBoxSize{940, 300};
constexpr Engine::Vector2 kPointerSize{150, 150};

Engine::GameObject* FullScreen(const std::string& name, Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->Transform().SetAnchors({0, 0}, {1, 1});
    object->Transform().SetSizeDelta({0, 0});
    return object;
}

void SortOnTop(Engine::GameObject& object, int order) {
    auto* canvas = object.AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(TutorialPanel::SortingLayer);
    canvas->SetSortingOrder(order);
}

TipComponent* BuildTip(Engine::GameObject* parent) {
    Engine::GameObject* root = FullScreen("Tip", parent);
    auto* tip = root->AddComponent<TipComponent>();
    auto* black = FullScreen("BlackScreen", root)->AddComponent<Engine::Image>();
    black->SetColor(Color::Black().WithAlpha(TipComponent::TipAlpha));
    tip->blackScreen = black;

    Engine::GameObject* box = MenuWidgets::Place("Box", root, kBoxSize, {0, 0});
    SortOnTop(*box, TutorialPanel::PointerOrder);
    auto* body = box->AddComponent<Engine::Image>();
    body->SetSprite(Engine::ShapeSprites::RoundedRectangle(48));
    body->SetType(Engine::Image::Type::Sliced);
    body->SetColor(Color::FromRgb(0xFFF8EC));
    // Taps meant for a lifted object below the box go through it.
    body->SetRaycastTarget(false);
    tip->box = box;
    Engine::GameObject* text =
        MenuWidgets::Place("Text", box, {kBoxSize.x - 80, 170}, {0, TipComponent::TextRaise});
    tip->MainText = MenuWidgets::AddLabel(text, 46, Color::FromRgb(0x3A2E2A), Color::FromRgb(0xFFF8EC));

    Engine::Button* ok = MenuWidgets::PillButton("OkButton", box, {300, 100}, {0, -95},
                                                 Color::FromRgb(0x3BA55C), Color::FromRgb(0x23793E));
    tip->MainButton = ok;
    tip->ButtonText = MenuWidgets::AddLabel(MenuWidgets::Place("Label", &ok->Object(), {260, 90}, {0, 4}), 48,
                                            Color::White(), Color::FromRgb(0x23793E));
    return tip;
}

TutorialTapHand* BuildPointer(const char* name, Engine::GameObject* parent, const char* emoji,
                              Engine::Vector2 offset) {
    Engine::GameObject* root = FullScreen(name, parent);
    SortOnTop(*root, TutorialPanel::PointerOrder);
    auto* pointer = root->AddComponent<TutorialTapHand>();
    pointer->hand = &MenuWidgets::Emoji("Image", root, kPointerSize, {0, 0}, emoji)->Object();
    pointer->animationOffset = offset;
    return pointer;
}

}  // namespace

void TutorialPanel::Register() {
    Engine::Resources::RegisterBuilder(UI::LevelTutorialPanel.resourcePath,
                                       Engine::Resources::Builder(&TutorialPanel::Build));
}

Engine::GameObject* TutorialPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* root = FullScreen("TutorialPanel", parent);
    root->SetActive(false);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(SortingOrder);
    TipComponent* tip = BuildTip(root);
    // The hand points up at a target above it, the arrow left at one beside it.
    TutorialTapHand* hand = BuildPointer("Hand", root, "\U0001F446", {0, 36});
    TutorialTapHand* arrow = BuildPointer("Arrow", root, "\u2B05\uFE0F", {-36, 0});
    auto* panel = root->AddComponent<TutorialPanel>();
    panel->canvas = canvas;
    panel->tip = tip;
    panel->hand = hand;
    panel->arrow = arrow;
    root->SetActive(true);
    return root;
}

void TutorialPanel::Awake() {
    if (canvas)
        canvas->SetSortingLayerName(SortingLayer);
    if (tip)
        tip->DisableTip();
    if (hand)
        hand->Disable();
    if (arrow)
        arrow->Disable();
}

}  // namespace Game

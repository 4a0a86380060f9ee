/*
 * Builds one tab and routes taps on it to a stored action. The owner calls SetData to choose the
 * look and the action, while SetActive only animates the icon and changes neither.
 */
#include "scripts/ui/menu/BottomMenuElement.h"

#include "engine/anim/TransformTweens.h"
#include "engine/scene/GameObject.h"
#include "scripts/core/Application.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;

constexpr Engine::Vector2 RestingIcon{0, -14};
constexpr Engine::Vector2 RaisedIcon{0, 10};

}  // namespace

BottomMenuElement* BottomMenuElement::Build(const char* name, Engine::GameObject* parent, const char* emoji) {
    Engine::GameObject* tab = W::Place(name, parent, {240, 200}, {0, 0});
    // A clear ground makes the whole tab tappable.
    tab->AddComponent<Engine::Image>()->SetColor(Engine::Color::Clear());
    auto* element = tab->AddComponent<BottomMenuElement>();
    // The highlighter is put under the active state, so it draws behind the icon.
    element->ActiveState = W::Place("ActiveState", tab, {240, 200}, {0, 0});
    Engine::GameObject* lock = &W::Emoji("LockState", tab, {72, 72}, {70, 50}, "\U0001F512")->Object();
    lock->SetActive(false);
    element->LockState = lock;
    element->ActiveIcon = W::Emoji("Icon", tab, {128, 128}, RestingIcon, emoji);
    return element;
}

// isActive switches just the two looks; what a tap does depends on onClick alone, and leaving it
// out clears the former action.
void BottomMenuElement::SetData(bool isActive, Engine::Action onClick) {
    if (auto* state = ActiveState.Get())
        state->SetActive(isActive);
    if (auto* state = LockState.Get())
        state->SetActive(!isActive);
    onClickAction = std::move(onClick);
}

void BottomMenuElement::SetActive() {
    // The icon rises 24 units, from -14 to 10. The link ties the tween to this tab, so it doesn't
    // outlive it.
    if (auto* icon = ActiveIcon.Get())
        Engine::TransformTweens::AnchorPos(icon->Transform(), RaisedIcon, RiseSeconds).SetLink(Object());
}

void BottomMenuElement::OnPointerClick(Engine::PointerEventData&) {
    Application::snd().tapBtn.PlayEffect();
    // An empty action fails this test, so a tab without one gives only the sound.
    if (onClickAction.IsAlive())
        onClickAction();
}

}  // namespace Game

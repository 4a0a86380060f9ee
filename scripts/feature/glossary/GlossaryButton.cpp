/*
 * Keeps the glossary button's look in step with the board, the definitions found and the glossary
 * panel. Build makes one hidden view per look, Start shows the first one and subscribes, and the
 * handlers then go through ChangeState. hasCorrectWord_ carries the last verdict on the board's
 * word to the tap, where it becomes the panel's argument and also decides the look during and
 * after the visit. OnDestroy takes the bindings off the shared signals.
 */
#include "scripts/feature/glossary/GlossaryButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"
#include "libs/tav/Panel.h"
#include "scripts/feature/glossary/GlossaryManager.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game::Feature::ExplanatoryDictionary {

namespace {

using Engine::Color;
using W = MenuWidgets;
using InputHandler = Engine::Delegate<void(bool, bool)>;

constexpr const char* Book = "\U0001F4D6";

struct StateLook {
    GlossaryState state;
    const char* name;
    Color ring;
    Color face;
};

// Empty is dimmed; Normal has something to read; Selected marks a word on the board that can be
// looked up; Opened stands pressed while the glossary is open.
const StateLook Looks[] = {
    {GlossaryState::Empty, "Empty", Color::FromRgb(0x5D618A), Color::FromRgb(0x8A8FB8)},
    {GlossaryState::Normal, "Normal", Color::FromRgb(0xC77C0E), Color::FromRgb(0xFFF8EC)},
    {GlossaryState::Selected, "Selected", Color::FromRgb(0xFFD23F), Color::FromRgb(0x3BA55C)},
    {GlossaryState::Opened, "Opened", Color::FromRgb(0x2F5AA3), Color::FromRgb(0x4A7BD0)},
};

GlossaryManager& Manager() {
    return GlossaryManager::Instance();
}

}  // namespace

GlossaryButton* GlossaryButton::Build(Engine::GameObject& object) {
    const Engine::Vector2 size = object.Transform().SizeDelta();
    auto* catcher = object.GetOrAddComponent<Engine::Image>();
    // The pills are taken out of raycasts below, so this clear image catches taps over the whole
    // button.
    catcher->SetColor(Color::Clear());
    auto* glossary = object.AddComponent<GlossaryButton>();
    glossary->button = object.GetOrAddComponent<Engine::Button>();
    for (const StateLook& look : Looks) {
        Engine::GameObject* view = W::Pill(look.name, &object, size, {0, 0}, look.ring);
        view->GetComponent<Engine::Image>()->SetRaycastTarget(false);
        // The face is 16 smaller than the ring pill and centred on it, which leaves a rim 8 wide
        // on each side.
        W::Pill("Face", view, {size.x - 16, size.y - 16}, {0, 0}, look.face)
            ->GetComponent<Engine::Image>()
            ->SetRaycastTarget(false);
        view->SetActive(false);
        glossary->StateMappings.push_back({look.state, view});
    }
    // A sibling of the views, not a child of one, so the book stays visible whichever view is
    // switched on.
    W::Emoji("Icon", &object, {size.x * 0.62f, size.y * 0.62f}, {0, 0}, Book);
    return glossary;
}

void GlossaryButton::Start() {
    // Returns before subscribing, so no later signal changes the look of a hidden button.
    if (!Manager().IsEnabled()) {
        Object().SetActive(false);
        return;
    }
    ChangeState(IdleState());
    Manager().WordDefinitionAddedSignal.Add(Engine::Action::Bind(this, &GlossaryButton::OnWordAdded));
    InputBoardBehaviour::OnInputUpdate.Add(InputHandler::Bind(this, &GlossaryButton::OnInputUpdate));
    if (auto* tap = button.Get())
        tap->OnClick().AddListener(Engine::Action::Bind(this, &GlossaryButton::OnClick));
}

void GlossaryButton::OnDestroy() {
    Unsubscribe();
    UI::GlossaryPanel.onClosed.Remove(Engine::Action::Bind(this, &GlossaryButton::OnGlossaryClosed));
}

void GlossaryButton::Unsubscribe() {
    // The manager may already be gone when the button is destroyed; the board's signal is static
    // and needs no such check.
    if (GlossaryManager::HasInstance())
        Manager().WordDefinitionAddedSignal.Remove(Engine::Action::Bind(this, &GlossaryButton::OnWordAdded));
    InputBoardBehaviour::OnInputUpdate.Remove(InputHandler::Bind(this, &GlossaryButton::OnInputUpdate));
}

GlossaryState GlossaryButton::IdleState() const {
    return Manager().CurrentLevelCache.empty() ? GlossaryState::Empty : GlossaryState::Normal;
}

void GlossaryButton::ChangeState(GlossaryState state) {
    // Hiding all views before showing the match means the previous state need not be known. Views
    // that no longer exist are skipped.
    for (const GlossaryStateMapping& mapping : StateMappings)
        if (auto* view = mapping.View.Get())
            view->SetActive(false);
    currentState_ = state;
    for (const GlossaryStateMapping& mapping : StateMappings)
        if (mapping.State == state)
            if (auto* view = mapping.View.Get())
                view->SetActive(true);
}

void GlossaryButton::OnInputUpdate(bool correctWord, bool /*needDrawExtraCard*/) {
    if (correctWord)
        OnWordCorrect();
    else
        OnWordUncorrect();
}

void GlossaryButton::OnWordCorrect() {
    hasCorrectWord_ = true;
    ChangeState(GlossaryState::Selected);
}

void GlossaryButton::OnWordUncorrect() {
    hasCorrectWord_ = false;
    ChangeState(IdleState());
}

void GlossaryButton::OnWordAdded() {
    ChangeState(GlossaryState::Normal);
}

void GlossaryButton::OnClick() {
    UI::GlossaryPanel.Show({hasCorrectWord_});
    // The look follows what the panel shows: the board's word gives Selected, an empty level list
    // gives Empty, and Opened is left for a list with entries.
    if (hasCorrectWord_)
        ChangeState(GlossaryState::Selected);
    else
        ChangeState(Manager().CurrentLevelCache.empty() ? GlossaryState::Empty : GlossaryState::Opened);
    // Lasts for one closing: OnGlossaryClosed removes it, so the next tap can add it again without
    // doubling it.
    UI::GlossaryPanel.onClosed.Add(Engine::Action::Bind(this, &GlossaryButton::OnGlossaryClosed));
}

void GlossaryButton::OnGlossaryClosed() {
    UI::GlossaryPanel.onClosed.Remove(Engine::Action::Bind(this, &GlossaryButton::OnGlossaryClosed));
    ChangeState(hasCorrectWord_ ? GlossaryState::Selected : IdleState());
}

}  // namespace Game::Feature::ExplanatoryDictionary

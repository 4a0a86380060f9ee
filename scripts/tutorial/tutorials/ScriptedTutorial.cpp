/*
 * Turns the vocabulary of the scripts into calls on the overlay, the cards and the tap handlers.
 * Overlay operations fetch the panel afresh through Panel(), so they do nothing before it exists
 * or after it is gone. Waits are returned as actions, and Await() turns them into the result of a
 * step. The one piece of state is the list of tap handlers added by WaitTap(), which Release()
 * uses to remove them again.
 */
#include "scripts/tutorial/tutorials/ScriptedTutorial.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "libs/core/Stats.h"
#include "libs/tav/Panel.h"
#include "libs/ui/TapHandler.h"
#include "scripts/level/CardBehaviour.h"
#include "scripts/stats/TutorialEvent.h"
#include "scripts/tutorial/TutorialAction.h"
#include "scripts/tutorial/actions/PanelShownAction.h"
#include "scripts/tutorial/actions/TapHandlerAction.h"
#include "scripts/tutorial/ui/TutorialPanel.h"
#include "scripts/tutorial/ui/TutorialTapHand.h"
#include "scripts/ui/UI.h"

namespace Game {

// Null both when no overlay is alive and when the live behaviour is of another type, so callers
// check it each time.
TutorialPanel* ScriptedTutorial::Panel() {
    return dynamic_cast<TutorialPanel*>(UI::LevelTutorialPanel.behaviour.Get());
}

void ScriptedTutorial::OpenPanel() {
    UI::LevelTutorialPanel.Show({});
}

// Showing only requests the overlay; a step that uses Panel() should come after this action has
// ended.
std::shared_ptr<TutorialAction> ScriptedTutorial::ShowPanel() {
    OpenPanel();
    return std::make_shared<PanelShownAction>(UI::LevelTutorialPanel);
}

void ScriptedTutorial::ClosePanel() {
    if (TutorialPanel* panel = Panel())
        panel->Close();
}

void ScriptedTutorial::Tip(const std::string& key, float alpha) {
    if (TutorialPanel* panel = Panel(); panel && panel->tip)
        panel->tip->EnableTip(key, alpha);
}

void ScriptedTutorial::TipWithButton(const std::string& key, float alpha) {
    if (TutorialPanel* panel = Panel(); panel && panel->tip)
        panel->tip->EnableTipWithButton(key, OkButtonKey, alpha);
}

void ScriptedTutorial::HideTip() {
    if (TutorialPanel* panel = Panel(); panel && panel->tip)
        panel->tip->DisableTip();
}

void ScriptedTutorial::PlaceTip(Engine::Vector3 position) {
    if (TutorialPanel* panel = Panel(); panel && panel->tip)
        panel->tip->SetPosition(position);
}

void ScriptedTutorial::TipAt(const Engine::GameObject* target) {
    if (target)
        PlaceTip(target->Transform().Position());
}

// The target's bottom centre is worked out relative to the hand's own transform, which is why the
// inner hand object has to exist as well as its component.
void ScriptedTutorial::PointAt(const Engine::GameObject* target) {
    TutorialPanel* panel = Panel();
    if (!target || !panel || !panel->hand || !panel->hand->hand)
        return;
    panel->hand->Enable(GetBottomCenterOfRectTransform(target->Transform(), panel->hand->hand->Transform()));
}

void ScriptedTutorial::HideHand() {
    if (TutorialPanel* panel = Panel(); panel && panel->hand)
        panel->hand->Disable();
}

std::shared_ptr<TutorialAction> ScriptedTutorial::WaitTap(Engine::GameObject* target,
                                                          std::function<bool()> done) {
    if (!target)
        return nullptr;
    // A handler of its own: the object keeps any it had.
    auto* tap = target->AddComponent<VardixGames::UI::TapHandler>();
    // Handlers destroyed along with their objects leave empty handles; dropping them here keeps
    // the list from growing over a long script.
    std::erase_if(addedTaps_, [](const auto& added) { return !added; });
    addedTaps_.emplace_back(tap);
    return std::make_shared<TapHandlerAction>(*tap, std::move(done));
}

std::shared_ptr<TutorialAction> ScriptedTutorial::WaitCardTap(CardBehaviour* card) {
    if (!card)
        return nullptr;
    // The condition may outlive the card, so it holds a weak handle. A destroyed card counts as
    // done, otherwise the script would wait for a tap that can no longer come.
    Engine::Weak<CardBehaviour> watched(card);
    return WaitTap(&card->Object(), [watched] { return !watched || watched->IsOnInputBoard(); });
}

std::shared_ptr<TutorialAction> ScriptedTutorial::WaitTipButton() {
    TutorialPanel* panel = Panel();
    if (!panel || !panel->tip || !panel->tip->MainButton)
        return nullptr;
    return WaitTap(&panel->tip->MainButton->Object());
}

void ScriptedTutorial::Release(Engine::GameObject* target) {
    if (!target)
        return;
    // Removes one handler per call, the earliest added: two WaitTap() calls on the same object
    // need two releases. An object that has none is left alone.
    for (auto it = addedTaps_.begin(); it != addedTaps_.end(); ++it) {
        if (*it && &(*it)->Object() == target) {
            Engine::Scene::Destroy(it->Get());
            // Erasing invalidates the iterator, so the loop must end here.
            addedTaps_.erase(it);
            return;
        }
    }
}

// Pair with Lower() once the tap has been handled, so that the object returns to its usual order.
void ScriptedTutorial::Raise(Engine::GameObject* target) {
    if (target)
        SortToTop(*target);
}

void ScriptedTutorial::Lower(Engine::GameObject* target) {
    if (target)
        UndoSortToTop(*target);
}

// Only the sorting layer of the card's canvas changes; the card keeps its place on the field.
// PutBack() names the field layer outright rather than restoring whatever layer the card had
// before.
void ScriptedTutorial::Highlight(CardBehaviour* card) {
    if (card && card->canvas)
        card->canvas->SetSortingLayerName(HighlightLayer);
}

void ScriptedTutorial::PutBack(CardBehaviour* card) {
    if (card && card->canvas)
        card->canvas->SetSortingLayerName(FieldLayer);
}

void ScriptedTutorial::Lock(CardBehaviour* card) {
    if (card)
        card->IsEnableInput = false;
}

void ScriptedTutorial::Unlock(CardBehaviour* card) {
    if (card)
        card->IsEnableInput = true;
}

Engine::GameObject* ScriptedTutorial::ObjectOf(CardBehaviour* card) {
    return card ? &card->Object() : nullptr;
}

void ScriptedTutorial::SendStep(int step) {
    TutorialEvent event;
    event.Step = step;
    VardixGames::Core::Stats::Send(event);
}

// The condition is evaluated later, after the calling step has returned, so it must not capture
// that step's locals by reference.
std::shared_ptr<TutorialAction> ScriptedTutorial::WaitFor(std::function<bool()> condition) {
    auto action = std::make_shared<TutorialAction>();
    action->WaitPredicate(std::move(condition));
    return action;
}

// The null check lets a step end with a wait on something that may be gone: the script passes on
// instead of stalling.
ScriptedTutorial::Result ScriptedTutorial::Await(std::shared_ptr<TutorialAction> action) {
    return action ? TutorialScript::Yield(std::move(action)) : TutorialScript::Skip();
}

}  // namespace Game

/*
 * Explains special cards on the field with one tip, highlighting and locking them until the tip's
 * button is pressed. StartCondition looks for a card of the first kind; RunActions then waits,
 * opens the overlay, marks the cards of all kinds and finally puts them back. The script's end
 * does not complete the tutorial: its last step listens for the level's finish, and a win records
 * it. The target cards are held weakly between steps, since they may be destroyed meanwhile.
 */
#include "scripts/tutorial/tutorials/CardTutorial.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Rect.h"
#include "scripts/level/CardBehaviour.h"
#include "scripts/level/CardField.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/tutorial/TutorialAction.h"
#include "scripts/tutorial/TutorialManager.h"
#include "scripts/tutorial/actions/WaitAction.h"
#include "scripts/tutorial/tutorials/LevelTutorial.h"
#include "scripts/tutorial/ui/TipComponent.h"
#include "scripts/tutorial/ui/TutorialPanel.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/LevelPanel.h"

namespace Game {

// The list of kinds needs at least one entry, because StartCondition reads its front.
CardTutorial::CardTutorial(std::string tipKey, std::vector<Predicate> kinds)
    : tipKey_(std::move(tipKey)), kinds_(std::move(kinds)) {}

bool CardTutorial::IsItUncovered(CardBehaviour& card, Scheme::CardLogicType kind) {
    // Just the first part of the logic type is compared; a covered card fails whatever its kind.
    return !card.Covered() && card.CardData().GetLogicType().first == kind;
}

bool CardTutorial::IsItUncoveredLockCard(CardBehaviour& card) {
    return IsItUncovered(card, Scheme::CardLogicType::Lock);
}

bool CardTutorial::IsItUncoveredKeyCard(CardBehaviour& card) {
    return IsItUncovered(card, Scheme::CardLogicType::Key);
}

bool CardTutorial::IsItUncoveredReuseCard(CardBehaviour& card) {
    return IsItUncovered(card, Scheme::CardLogicType::Reuse);
}

bool CardTutorial::IsItUncoveredShufflerCard(CardBehaviour& card) {
    return IsItUncovered(card, Scheme::CardLogicType::Shuffler);
}

std::vector<CardBehaviour*> CardTutorial::FieldCards() {
    LevelPanel* screen = LevelPanel::instance;
    // Without a level screen or a field the list is empty, so callers can loop over it without a
    // check of their own.
    return screen && screen->field ? screen->field->Cards() : std::vector<CardBehaviour*>{};
}

bool CardTutorial::StartCondition() {
    if (TutorialManager::Progress().IsCompleted(Name()) || !UI::LevelPanel.isShow ||
        !LevelController::IsItLastLevel())
        return false;
    for (CardBehaviour* card : FieldCards()) {
        // The first kind alone decides the start; cards of the other kinds are highlighted too if
        // present, but do not start the tutorial.
        if (kinds_.front()(*card))
            return true;
    }
    return false;
}

void CardTutorial::OnComplete() {
    TutorialManager::Progress().AddCompleted(Name());
}

// Completion hangs on the level's result: after a loss the name stays unrecorded, so
// StartCondition can hold again on a later try.
void CardTutorial::OnFinishLevel(bool success) {
    Clear();
    if (success)
        OnComplete();
}

Engine::Delegate<void(bool)> CardTutorial::FinishHandler() {
    // Built the same way on each call, so that Remove can match the handler an earlier Once
    // registered.
    return Engine::Delegate<void(bool)>::Bind(this, &CardTutorial::OnFinishLevel)
        .WatchedBy(lifetime_.Watch());
}

namespace {

// Takes the smallest and largest coordinates, so the order of the corners does not matter and a
// rotated object gets its enclosing upright box. Corners (1,2), (1,6), (4,6) and (4,2) give origin
// (1,2) and size 3 by 4.
Engine::Rect WorldRect(const Engine::GameObject& object) {
    const auto corners = object.Transform().WorldCorners();
    Engine::Vector2 low = corners[0];
    Engine::Vector2 high = corners[0];
    for (const Engine::Vector2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

}  // namespace

// Puts the tip at the extra deck first, then measures it there and moves it up only if it overlaps
// a target card. The overlay's tip has to exist by then, otherwise there is no box to measure.
void CardTutorial::PlaceTipClearOfTargets() const {
    LevelPanel* screen = LevelPanel::instance;
    TipAt(screen && screen->extraDeck ? &screen->extraDeck->Object() : nullptr);
    TutorialPanel* panel = Panel();
    if (!panel || !panel->tip || !panel->tip->box)
        return;
    const Engine::Rect box = WorldRect(*panel->tip->box);
    bool hides = false;
    float highest = box.YMin();
    for (const auto& card : targetCards_) {
        if (!card)
            continue;
        const Engine::Rect rect = WorldRect(card->Object());
        hides = hides || rect.Overlaps(box);
        // Cards that do not overlap count as well, so that moving the tip off one card does not
        // put it over a higher one.
        highest = std::max(highest, rect.YMax());
    }
    if (!hides)
        return;
    Engine::Vector3 at = panel->tip->Position();
    // Half the box height turns the wanted bottom edge into a centre: with the highest card top at
    // 7 and a box 4 high, y is 7 + TipClearance + 2, and a box centred there starts TipClearance
    // above the cards.
    at.y = highest + TipClearance + box.height / 2;
    PlaceTip(at);
}

std::unique_ptr<TutorialScript> CardTutorial::RunActions() {
    std::vector<TutorialScript::Step> steps{
        [this] {
            // A handler still registered from an earlier run would clear this script when the
            // level finishes, so it is taken off first.
            LevelController::OnFinishLevel.Remove(FinishHandler());
            return Await(std::make_shared<WaitAction>(StartDelaySeconds));
        },
        // After the deal: a card still flying in would lose its highlight when it lands.
        [] { return Await(LevelTutorial::ShowPanelAfterDeal()); },
        [this] {
            // The tutorial object is reused between runs, so targets from the last one are
            // dropped.
            targetCards_.clear();
            // Gathered kind by kind, not in field order: with the kinds lock and key, the locks
            // come first wherever they lie. A card matching two kinds would be listed twice.
            for (Predicate kind : kinds_) {
                for (CardBehaviour* card : FieldCards()) {
                    if (kind(*card))
                        targetCards_.emplace_back(card);
                }
            }
            // The tip is shown before it is placed, because the placing reads the tip's box and
            // the targets gathered above.
            TipWithButton(tipKey_, TipDim);
            PlaceTipClearOfTargets();
            for (const auto& card : targetCards_) {
                Highlight(card.Get());
                Lock(card.Get());
            }
            return Await(WaitTipButton());
        },
        [this] {
            // Goes by the stored targets instead of asking the kinds again, so the cards undone
            // are the ones that were marked even if their state has changed.
            for (const auto& card : targetCards_) {
                PutBack(card.Get());
                Unlock(card.Get());
            }
            HideTip();
            ClosePanel();
            // Registered only after the tip was dismissed, so a level that ends earlier does not
            // record the tutorial through this handler.
            LevelController::OnFinishLevel.Once(FinishHandler());
            return TutorialScript::End();
        },
    };
    return std::make_unique<TutorialScript>(std::move(steps));
}

}  // namespace Game

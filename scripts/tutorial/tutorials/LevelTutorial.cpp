/*
 * Holds the start test and the building blocks from which the level scripts are put together. The
 * widget getters look up the current level screen anew on every call and give null when the screen
 * or the widget is absent, which the helpers of ScriptedTutorial accept. A script can open the
 * overlay and wait for the deal, find its cards by letter, and go from card to card with
 * TapNextCard. When a card cannot be found, GiveUp undoes the hiding and ends the script.
 */
#include "scripts/tutorial/tutorials/LevelTutorial.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangText.h"
#include "scripts/level/CardField.h"
#include "scripts/level/DeckCardBehaviour.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/LevelGoalComponent.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/tutorial/TutorialManager.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/LevelPanel.h"
#include "scripts/ui/menu/HudBehaviour.h"

namespace Game {

// Name() comes from the derived class, so each tutorial has its own record. Both level tests are
// needed: with the profile at level 4, replaying level 2 still passes the number test of the level
// 4 tutorial, and only IsItLastLevel() holds it back.
bool LevelTutorial::StartCondition() {
    return !TutorialManager::Progress().IsCompleted(Name()) && UI::LevelPanel.isShow &&
           Profile::levels->CurrentLevel() == level_ && LevelController::IsItLastLevel();
}

void LevelTutorial::OnComplete() {
    Clear();
    TutorialManager::Progress().AddCompleted(Name());
}

LevelPanel* LevelTutorial::Screen() {
    return LevelPanel::instance;
}

bool LevelTutorial::IsRussian() {
    return Profile::settings->GetLanguage() == "ru";
}

CardBehaviour* LevelTutorial::FieldCard(char16_t letter, bool last,
                                        const std::function<bool(const CardBehaviour&)>& test) {
    LevelPanel* screen = Screen();
    if (!screen || !screen->field)
        return nullptr;
    CardBehaviour* found = nullptr;
    // With letters D, O, D in the list, a search for D stops at the first card, or with `last`
    // runs on and ends with the third. An empty `test` is checked before the call because calling
    // an empty std::function throws.
    for (CardBehaviour* card : screen->field->Cards()) {
        if (card->CardData().letter != letter || (test && !test(*card)))
            continue;
        found = card;
        if (!last)
            break;
    }
    return found;
}

void LevelTutorial::EmptyFieldScores() {
    if (LevelPanel* screen = Screen(); screen && screen->field) {
        for (CardBehaviour* card : screen->field->Cards()) {
            if (card->scoreText)
                card->scoreText->SetText("");
        }
    }
}

Engine::GameObject* LevelTutorial::Hud() {
    LevelPanel* screen = Screen();
    return screen && screen->hud ? &screen->hud->Object() : nullptr;
}

Engine::GameObject* LevelTutorial::ExtraDeck() {
    LevelPanel* screen = Screen();
    return screen && screen->extraDeck ? &screen->extraDeck->Object() : nullptr;
}

Engine::GameObject* LevelTutorial::Goal() {
    LevelPanel* screen = Screen();
    return screen && screen->goalComponent ? &screen->goalComponent->Object() : nullptr;
}

Engine::GameObject* LevelTutorial::HintObject() {
    LevelPanel* screen = Screen();
    return screen && screen->inputBoard ? screen->inputBoard->hintObj.Get() : nullptr;
}

Engine::GameObject* LevelTutorial::ClearButton() {
    LevelPanel* screen = Screen();
    return screen && screen->inputBoard && screen->inputBoard->clearButton
               ? &screen->inputBoard->clearButton->Object()
               : nullptr;
}

Engine::GameObject* LevelTutorial::ApplyButton() {
    LevelPanel* screen = Screen();
    return screen && screen->inputBoard && screen->inputBoard->applyButton
               ? &screen->inputBoard->applyButton->Object()
               : nullptr;
}

Engine::GameObject* LevelTutorial::LevelNumber() {
    LevelPanel* screen = Screen();
    return screen && screen->levelText ? &screen->levelText->Object() : nullptr;
}

Engine::GameObject* LevelTutorial::Field() {
    LevelPanel* screen = Screen();
    return screen && screen->field ? &screen->field->Object() : nullptr;
}

void LevelTutorial::SetShown(Engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void LevelTutorial::UseTutorialApplyText() {
    if (LevelPanel* screen = Screen(); screen && screen->inputBoard)
        screen->inputBoard->SetCustomApplyButtonKey(ApplyButtonKey);
}

// The overlay is opened once, here, and the condition only watches it. Both halves sit in one
// wait, so the next step can rely on Panel() and on cards that stay on the layer it gives them.
std::shared_ptr<TutorialAction> LevelTutorial::ShowPanelAfterDeal() {
    OpenPanel();
    return WaitFor([] { return UI::LevelTutorialPanel.behaviour.IsAlive() && IsLevelAtRest(); });
}

bool LevelTutorial::IsLevelAtRest() {
    LevelPanel* screen = Screen();
    // A missing screen or field counts as not at rest, so a wait on this holds on instead of
    // letting a script search for cards too early.
    if (LevelController::IsPaused() || !screen || !screen->field)
        return false;
    for (CardBehaviour* card : screen->field->Cards()) {
        if (card->IsPlayingAnimation())
            return false;
    }
    // No extra deck, or no open card on it, counts as rest; otherwise a level without one would
    // keep the wait from ending.
    const CardBehaviour* open = screen->extraDeck ? screen->extraDeck->CurrentCard() : nullptr;
    return !open || !open->IsPlayingAnimation();
}

// To be paired with LeaveApplyButton() in the following step, or the button stays lifted and keeps
// the added tap handler. Without a button the step is passed over.
LevelTutorial::Result LevelTutorial::WaitApplyTap() {
    Raise(ApplyButton());
    return Await(WaitTap(ApplyButton()));
}

void LevelTutorial::LeaveApplyButton() {
    Lower(ApplyButton());
    Release(ApplyButton());
    HideHand();
}

// The next card must be unlocked before the wait, since the wait ends only when that card is on
// the input board or gone. Expects the tap on `tapped` to have been awaited by the step before.
LevelTutorial::Result LevelTutorial::TapNextCard(CardBehaviour* tapped, CardBehaviour* next) {
    Lock(tapped);
    Release(ObjectOf(tapped));
    Unlock(next);
    PointAt(ObjectOf(next));
    return Await(WaitCardTap(next));
}

LevelTutorial::Result LevelTutorial::GiveUp(bool allWidgets) {
    Engine::Log::Error(MissingCardLog);
    // The tip and the hand are reached through Panel(), so they are hidden while the overlay is
    // still there.
    HideTip();
    HideHand();
    ClosePanel();
    SetShown(Hud(), true);
    if (allWidgets) {
        SetShown(ExtraDeck(), true);
        SetShown(Goal(), true);
    }
    SetShown(HintObject(), true);
    SetShown(ClearButton(), true);
    return TutorialScript::End();
}

Engine::Vector3 LevelTutorial::TooltipOffset() {
    // On a screen 1920 high this is -0.85 * 1920 / 10 = -163.2, that is, downwards.
    return {0, -TooltipOffsetUnits * Engine::Canvas::ScreenSize().y / 10, 0};
}

void LevelTutorial::TipUnderLevelNumber() {
    // Without a level number the tip stays where it was.
    if (Engine::GameObject* number = LevelNumber()) {
        const Engine::Vector3 at = number->Transform().Position();
        const Engine::Vector3 offset = TooltipOffset();
        PlaceTip({at.x + offset.x, at.y + offset.y, at.z});
    }
}

}  // namespace Game

/*
 * Supplies the steps from which a booster script is built: wait for the button, give the gift and
 * open the overlay, lead one tap, let go of the button, finish. WaitUntilUsable finds the button
 * that the later steps share through a weak reference, so it has to run before TapButton and
 * LeaveButton. The gift marker and the tutorial's own name are recorded separately, so a repeated
 * run does not give the gift again.
 */
#include "scripts/tutorial/tutorials/BoosterTutorial.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/tutorial/TutorialManager.h"
#include "scripts/ui/level/boosters/BoosterBehaviour.h"

namespace Game {

// The booster's pressable part, which holds its icon and badges and takes its taps.
Engine::GameObject* BoosterTutorial::ButtonObject() const {
    return button_ && button_->button ? &button_->button->Object() : nullptr;
}

std::int32_t BoosterTutorial::Stock() const {
    return Profile::items ? Profile::items->GetCount(item_) : 0;
}

BoosterTutorial::Result BoosterTutorial::WaitUntilUsable() {
    return Await(WaitFor([this] {
        // Looked up again on each poll, since the level screen may not have its button yet when
        // the wait begins.
        button_ = FindButton();
        return button_ && !button_->IsDisabled();
    }));
}

void BoosterTutorial::GiveGift() {
    TutorialProgress& progress = TutorialManager::Progress();
    if (progress.IsCompleted(GiftMarker()))
        return;
    if (Profile::items)
        Profile::items->AccrueItem(item_, GiftCount, GiftSource(), true);
    progress.AddCompleted(GiftMarker());
}

BoosterTutorial::Result BoosterTutorial::GiveGiftAndShowPanel() {
    GiveGift();
    // Possible when the gift came in an earlier run: the marker blocks a second one, so a player
    // who has used all 3 arrives here with 0 and has nothing to tap with.
    if (Stock() == 0) {
        Engine::Log::Warning("[" + Name() + "] " + SpentWarning);
        return TutorialScript::End();
    }
    return Await(ShowPanel());
}

BoosterTutorial::Result BoosterTutorial::TapButton(const std::string& tipKey) {
    Tip(tipKey, DimmedAlpha);
    TipAt(Field());
    PointAt(ButtonObject());
    Raise(ButtonObject());
    // The button is held weakly and may have gone since the wait, so it is tested before the
    // one-tap mode is set.
    if (button_)
        button_->EasyApplyState = true;
    return Await(WaitTap(ButtonObject()));
}

void BoosterTutorial::LeaveButton() {
    // Mirrors TapButton: what was raised is lowered, the hand goes and the one-tap mode is
    // switched off before the button is released.
    Lower(ButtonObject());
    HideHand();
    if (button_)
        button_->EasyApplyState = false;
    Release(ButtonObject());
}

BoosterTutorial::Result BoosterTutorial::Finish() {
    ClosePanel();
    OnComplete();
    return TutorialScript::End();
}

}  // namespace Game

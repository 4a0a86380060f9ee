/*
 * Runs the hammer's introduction in four steps: wait until the button is usable, hand out the gift
 * and show the panel, wait for the tap, then tidy up and listen for the level's end. Completion is
 * tied to that later event and not to the script: OnFinishLevel clears the tutorial and records it
 * on a win.
 */
#include "scripts/tutorial/tutorials/TutorialHammer.h"

#include "engine/base/Log.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/tutorial/TutorialAction.h"
#include "scripts/tutorial/TutorialManager.h"
#include "scripts/ui/level/LevelPanel.h"
#include "scripts/ui/level/boosters/BoostersBehaviour.h"
#include "scripts/ui/level/boosters/HammerBoosterBehaviour.h"

namespace Game {

TutorialHammer::TutorialHammer() : BoosterTutorial(TutorialLevel, 1, ProfileItems::BoosterHammer) {}

BoosterBehaviour* TutorialHammer::FindButton() const {
    LevelPanel* screen = Screen();
    return screen && screen->boosters ? screen->boosters->hammerBtn.Get() : nullptr;
}

void TutorialHammer::OnComplete() {
    TutorialManager::Progress().AddCompleted(Name());
}

void TutorialHammer::OnFinishLevel(bool success) {
    Clear();
    if (success)
        OnComplete();
}

void TutorialHammer::ListenForFinish(bool listen) {
    // Removal comes first on both paths, so calling this twice with true leaves one handler and
    // not two; with false it just unsubscribes.
    const auto handler = Engine::Delegate<void(bool)>::Bind(this, &TutorialHammer::OnFinishLevel);
    LevelController::OnFinishLevel.Remove(handler);
    if (listen)
        LevelController::OnFinishLevel.Once(handler);
}

std::unique_ptr<TutorialScript> TutorialHammer::RunActions() {
    std::vector<TutorialScript::Step> steps{
        [this] { return WaitUntilUsable(); },
        [this] {
            ListenForFinish(false);
            GiveGift();
            // Stock is read after GiveGift, so a gift that brought hammers skips this branch; at 0
            // exactly one is added.
            if (Stock() == 0 && Profile::items) {
                Profile::items->AccrueItem(Item(), 1, GiftSource(), true);
                Engine::Log::Warning(AddedWarning);
            }
            return Await(ShowPanel());
        },
        [this] { return TapButton("#booster_tutorial_4"); },
        [this] {
            LeaveButton();
            ClosePanel();
            ListenForFinish(true);
            return TutorialScript::End();
        },
    };
    return std::make_unique<TutorialScript>(std::move(steps));
}

}  // namespace Game

/*
 * Introduces the randomizer booster with four steps taken from the shared booster tutorial: wait
 * until usable, give the gift with the panel, wait for the tap, finish. This class supplies the
 * level, the item and the button to tap.
 */
#include "scripts/tutorial/tutorials/TutorialRandomizer.h"

#include "scripts/profile/ProfileItems.h"
#include "scripts/tutorial/TutorialAction.h"
#include "scripts/ui/level/LevelPanel.h"
#include "scripts/ui/level/boosters/BoostersBehaviour.h"
#include "scripts/ui/level/boosters/RandomizerBoosterBehaviour.h"

namespace Game {

TutorialRandomizer::TutorialRandomizer()
    : BoosterTutorial(TutorialLevel, 0, ProfileItems::BoosterRandomizer) {}

BoosterBehaviour* TutorialRandomizer::FindButton() const {
    // Null while the level screen or its boosters are missing.
    LevelPanel* screen = Screen();
    return screen && screen->boosters ? screen->boosters->randomizerBtn.Get() : nullptr;
}

std::unique_ptr<TutorialScript> TutorialRandomizer::RunActions() {
    std::vector<TutorialScript::Step> steps{
        [this] { return WaitUntilUsable(); },
        [this] { return GiveGiftAndShowPanel(); },
        [this] { return TapButton("#booster_tutorial_8"); },
        [this] {
            // The button is let go before Finish ends the script.
            LeaveButton();
            return Finish();
        },
    };
    return std::make_unique<TutorialScript>(std::move(steps));
}

}  // namespace Game

#include "scripts/tutorial/tutorials/TutorialWordFinder.h"

#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/tutorial/TutorialAction.h"
#include "scripts/tutorial/actions/WaitAction.h"
#include "scripts/tutorial/ui/TutorialPanel.h"
#include "scripts/ui/level/LevelPanel.h"
#include "scripts/ui/level/boosters/BoostersBehaviour.h"
#include "scripts/ui/level/boosters/WordFinderBoosterBehaviour.h"

namespace Game {

TutorialWordFinder::TutorialWordFinder()
    : BoosterTutorial(TutorialLevel, 1, ProfileItems::BoosterWordFinder) {}

BoosterBehaviour* TutorialWordFinder::FindButton() const {
    LevelPanel* screen = Screen();
    return screen && screen->boosters ? screen->boosters->wordFinderBtn.Get() : nullptr;
}

std::unique_ptr<TutorialScript> TutorialWordFinder::RunActions() {
    std::vector<TutorialScript::Step> steps{
        [this] { return WaitUntilUsable(); },
        [this] { return GiveGiftAndShowPanel(); },
        [this] { return TapButton("#booster_tutorial_6"); },
        [this] {
            LeaveButton();
            if (TutorialPanel* panel = Panel(); panel && panel->tip && panel->tip->blackScreen)
                panel->tip->blackScreen->SetColor(Engine::Color::Black().WithAlpha(TipComponent::TipAlpha));
            HideTip();
            HideHand();
            return Await(std::make_shared<WaitAction>(FlightSeconds));
        },
        [this] {
            Tip("#booster_tutorial_7", DimmedAlpha);
            TipAt(ExtraDeck());
            PointAt(ApplyButton());
            return WaitApplyTap();
        },
        [this] {
            LeaveApplyButton();
            return Finish();
        },
    };
    return std::make_unique<TutorialScript>(std::move(steps));
}

}  // namespace Game

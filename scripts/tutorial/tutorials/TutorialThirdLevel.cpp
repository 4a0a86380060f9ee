/*
 * Explains the stars goal once the player has tapped apply for the first time. The script starts
 * silently, with the HUD and hint hidden, and opens its panel after that tap. It then raises the
 * goal, puts the hand at the first star and waits for the tip's button before closing.
 */
#include "scripts/tutorial/tutorials/TutorialThirdLevel.h"

#include "engine/scene/GameObject.h"
#include "scripts/level/LevelGoalComponent.h"
#include "scripts/level/StarBehaviour.h"
#include "scripts/level/StarsBehaviour.h"
#include "scripts/tutorial/TutorialAction.h"
#include "scripts/tutorial/ui/TutorialPanel.h"
#include "scripts/tutorial/ui/TutorialTapHand.h"
#include "scripts/ui/level/LevelPanel.h"

namespace Game {

namespace {

// Added to the bottom centre of the star when the hand is placed: x stays as it is and y changes
// by -30.
constexpr Engine::Vector2 kStarHandOffset{0, -30};

Engine::GameObject* FirstStar() {
    LevelPanel* screen = LevelPanel::instance;
    // Each link is checked in turn, so a screen without a goal or stars yields null.
    if (!screen || !screen->goalComponent || !screen->goalComponent->stars)
        return nullptr;
    const auto& stars = screen->goalComponent->stars->stars;
    // The empty test must come first, since front() on an empty vector is undefined.
    return !stars.empty() && stars.front() ? &stars.front()->Object() : nullptr;
}

}  // namespace

std::unique_ptr<TutorialScript> TutorialThirdLevel::RunActions() {
    std::vector<TutorialScript::Step> steps{
        [this] {
            SetShown(Hud(), false);
            SetShown(HintObject(), false);
            SendStep(10);
            // The player's first word; nothing is shown yet.
            return Await(WaitTap(ApplyButton()));
        },
        [this] {
            // Ends the hold on the apply button that the wait began, before the panel is shown.
            Release(ApplyButton());
            return Await(ShowPanel());
        },
        [this] {
            TipWithButton("#tutorial_3_1");
            TipUnderLevelNumber();
            Raise(Goal());
            // The arrow's size places it; the hand is shown there.
            TutorialPanel* panel = Panel();
            Engine::GameObject* star = FirstStar();
            // With no star or no arrow hand the pointing is skipped, and the tip still waits for
            // its button.
            if (panel && panel->hand && panel->arrow && panel->arrow->hand && star)
                panel->hand->Enable(GetBottomCenterOfRectTransform(
                    star->Transform(), panel->arrow->hand->Transform(), kStarHandOffset));
            return Await(WaitTipButton());
        },
        [] {
            SendStep(11);
            HideTip();
            ClosePanel();
            return TutorialScript::End();
        },
    };
    return std::make_unique<TutorialScript>(std::move(steps));
}

}  // namespace Game

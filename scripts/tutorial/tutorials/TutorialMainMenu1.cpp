#include "scripts/tutorial/tutorials/TutorialMainMenu1.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/tutorial/TutorialAction.h"
#include "scripts/tutorial/TutorialManager.h"
#include "scripts/tutorial/actions/PanelShownAction.h"
#include "scripts/tutorial/ui/TutorialPanel.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/panels/PrelevelPanel.h"

namespace Game {

void TutorialMainMenu1::OnComplete() {
    Clear();
    TutorialManager::Progress().AddCompleted(Name());
}

Engine::GameObject* TutorialMainMenu1::PlayButton() const {
    Engine::Button* play = prelevel_ ? prelevel_->GetPlayButton() : nullptr;
    return play ? &play->Object() : nullptr;
}

std::unique_ptr<TutorialScript> TutorialMainMenu1::RunActions() {
    std::vector<TutorialScript::Step> steps{
        [this] {
            TakeMenu();
            auto shown = ShowPanelOverMenu();
            SendStep(12);
            return Await(shown);
        },
        [this] {
            SortPanelOverMenu();
            Raise(LevelButton());
            PointAt(LevelButton());
            // The button's own handler opens the pre-level popup.
            return Await(WaitTap(LevelButton()));
        },
        [this] {
            Release(LevelButton());
            Lower(LevelButton());
            SendStep(13);
            return Await(std::make_shared<PanelShownAction>(UI::PrelevelPanel));
        },
        [this] {
            prelevel_ = dynamic_cast<PrelevelPanel*>(UI::PrelevelPanel.behaviour.Get());
            // The overlay came before the popup: as the last of their siblings it draws above it.
            if (TutorialPanel* panel = Panel())
                panel->Object().SetAsLastSibling();
            Raise(PlayButton());
            PointAt(PlayButton());
            // Play closes the popup before a tap handler beside the button hears the tap, and so
            // does the popup's close button: either way the hand goes with the popup.
            return Await(WaitTap(PlayButton(), [] { return !UI::PrelevelPanel.isShow; }));
        },
        [this] {
            Release(PlayButton());
            Lower(PlayButton());
            // Not when the popup was closed instead.
            if (LevelController::IsLevelPlaying())
                SendStep(14);
            HideTip();
            ClosePanel();
            return TutorialScript::End();
        },
    };
    return std::make_unique<TutorialScript>(std::move(steps));
}

}  // namespace Game

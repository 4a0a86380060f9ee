/*
 * Waits for the main menu panel to be shown, then reports step 18 and completes itself in the same
 * step. Completion clears the tutorial, sends the completed event and records the name, in that
 * order.
 */
#include "scripts/tutorial/tutorials/TutorialMainMenu2.h"

#include "libs/core/Stats.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/stats/TutorialCompletedEvent.h"
#include "scripts/tutorial/TutorialAction.h"
#include "scripts/tutorial/TutorialManager.h"
#include "scripts/tutorial/actions/PanelShownAction.h"
#include "scripts/ui/UI.h"

namespace Game {

void TutorialMainMenu2::OnComplete() {
    Clear();
    VardixGames::Core::Stats::Send(Tav::TutorialCompletedEvent{});
    TutorialManager::Progress().AddCompleted(Name());
}

std::unique_ptr<TutorialScript> TutorialMainMenu2::RunActions() {
    std::vector<TutorialScript::Step> steps{
        [] { return Await(std::make_shared<PanelShownAction>(UI::MainMenuPanel)); },
        [this] {
            SendStep(18);
            // Called from the script itself, as there is no tap or later event to complete on.
            OnComplete();
            return TutorialScript::End();
        },
    };
    return std::make_unique<TutorialScript>(std::move(steps));
}

}  // namespace Game

// The wild card tutorial in the real game, in a window under a virtual X server: after the first
// level the player stands in the menu at level 11 and plays it from the pre-level popup; each
// tip of the tutorial, and the hand on the first card of its word, is written as a PNG into the
// given folder, in order. The run fails unless the first tip shows with the hand on the wild card
// button and the tutorial closes with its word applied.

#include <cstdio>
#include <string>

#include "SmokeWindow.h"
#include "TutorialTips.h"
#include "engine/ui/EventSystem.h"
#include "libs/tav/Panel.h"
#include "scripts/core/Application.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/tutorial/TutorialManager.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MainMenuShowParam.h"

namespace {

using namespace Engine;

constexpr std::int32_t kLevel = 11;

// From the first level to the menu of a player at the tutorial's level, then into it.
bool EnterTheLevel() {
    if (!SmokeWindow::RunUntil(
            [] { return Game::Application::isStarted && Game::LevelController::IsLevelPlaying(); }, 30))
        return false;
    Game::LevelController::FinishLevel();
    // The first level's tutorial would go on waiting for its overlay, and take over level 11's.
    if (Game::Tutorial* first = Game::TutorialManager::Current())
        first->Clear();
    for (Tav::Panel* panel : Game::UI::All()) {
        if (panel->isShow)
            panel->Close();
    }
    Game::Profile::levels->data->currentLevel = kLevel;
    Game::UI::MainMenuPanel.Show({Game::MainMenuShowParam{}});
    SmokeWindow::RunSeconds(1);
    for (Tav::Panel* panel : Game::UI::All()) {
        if (panel->isShow && panel != &Game::UI::MainMenuPanel)
            panel->Close();
    }
    SmokeWindow::RunSeconds(0.5);
    return SmokeWindow::Tap("Panels/FrontCanvas/MainMenuPanel/LevelButton") &&
           SmokeWindow::Tap("Panels/FrontCanvas/PrelevelPanel/Window/PlayButton");
}

// Shoots each new tip (and the hand's first card) and answers it, until the overlay closes.
bool FollowTheTutorial() {
    if (!SmokeWindow::RunUntil([] { return TutorialTips::TipKey() == "#booster_tutorial_1"; }, 30))
        return false;
    SmokeWindow::RunSeconds(0.7);
    if (!TutorialTips::HandShown())
        return false;
    std::string last;
    for (int answers = 0; answers < 20 && Game::UI::LevelTutorialPanel.isShow; ++answers) {
        if (!SmokeWindow::RunUntil(
                [] {
                    return EventSystem::IsEnabled() &&
                           (!TutorialTips::TipKey().empty() || TutorialTips::HandShown());
                },
                10))
            return false;
        SmokeWindow::RunSeconds(0.7);
        const std::string key = TutorialTips::TipKey();
        const std::string name = key.empty() ? "first_card" : key.substr(1);
        if (name != last)
            TutorialTips::Shot(name);
        last = name;
        if (!TutorialTips::Answer())
            return false;
    }
    SmokeWindow::RunSeconds(1);
    return !Game::UI::LevelTutorialPanel.isShow &&
           Game::Profile::tutorialProgress->IsCompleted("TutorialWildCard");
}

}  // namespace

int main(int argc, char** argv) {
    return TutorialTips::Main(argc, argv, "booster_tutorial_shot", [] {
        if (!EnterTheLevel()) {
            std::fprintf(stderr, "level %d did not start\n", kLevel);
            return false;
        }
        if (!FollowTheTutorial()) {
            std::fprintf(stderr, "the wild card tutorial did not run through (tip %s)\n",
                         TutorialTips::TipKey().c_str());
            return false;
        }
        return true;
    });
}

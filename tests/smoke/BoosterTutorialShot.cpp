// The booster tutorials in the real game, in a window under a virtual X server: after the first
// level the player stands in the menu at each booster's level in turn (11, 22, 36, 47) and plays
// it from the pre-level popup. Each tip, and the hand's first step without one, is written as a
// PNG into the given folder, in order. The run fails unless each first tip shows with the hand
// and each overlay closes, the wild card, randomizer and word finder tutorials recorded.

#include <cstdio>
#include <string>

#include "SmokeWindow.h"
#include "TutorialTips.h"
#include "engine/ui/EventSystem.h"
#include "libs/tav/Panel.h"
#include "scripts/ads/AdsController.h"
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

// Each booster's level and the key of its first tip.
struct Booster {
    std::int32_t level;
    const char* firstTip;
    const char* tutorial;
};

constexpr Booster kBoosters[] = {
    {11, "#booster_tutorial_1", "TutorialWildCard"},
    {22, "#booster_tutorial_4", "TutorialHammer"},
    {36, "#booster_tutorial_8", "TutorialRandomizer"},
    {47, "#booster_tutorial_6", "TutorialWordFinder"},
};

void CloseAllBut(const Tav::Panel* kept) {
    for (Tav::Panel* panel : Game::UI::All()) {
        if (panel->isShow && panel != kept)
            panel->Close();
    }
}

// From the level being played to the menu of a player at the given level, then into it.
bool EnterTheLevel(std::int32_t level) {
    if (!SmokeWindow::RunUntil(
            [] { return Game::Application::isStarted && Game::LevelController::IsLevelPlaying(); }, 30))
        return false;
    // Leaving a level would show an interstitial over the next one.
    Game::AdsController::LockAdShowing(kBoosters);
    Game::LevelController::FinishLevel();
    // A tutorial still waiting (the first level's for its overlay) would take over the next one.
    if (Game::Tutorial* last = Game::TutorialManager::Current())
        last->Clear();
    CloseAllBut(nullptr);
    Game::Profile::levels->data->currentLevel = level;
    Game::UI::MainMenuPanel.Show({Game::MainMenuShowParam{}});
    SmokeWindow::RunSeconds(1);
    CloseAllBut(&Game::UI::MainMenuPanel);
    SmokeWindow::RunSeconds(0.5);
    return SmokeWindow::Tap("Panels/FrontCanvas/MainMenuPanel/LevelButton") &&
           SmokeWindow::Tap("Panels/FrontCanvas/PrelevelPanel/Window/PlayButton");
}

// Shoots each new tip (and the hand's first step without one) and answers it, until the overlay
// closes; false unless the first tip came with the hand.
bool FollowTheTutorial(const Booster& booster) {
    if (!SmokeWindow::RunUntil([&booster] { return TutorialTips::TipKey() == booster.firstTip; }, 30))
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
        const std::string name = key.empty() ? "hand" : key.substr(1);
        if (name != last)
            TutorialTips::Shot(name);
        last = name;
        if (!TutorialTips::Answer())
            return false;
    }
    SmokeWindow::RunSeconds(1);
    return !Game::UI::LevelTutorialPanel.isShow;
}

}  // namespace

int main(int argc, char** argv) {
    return TutorialTips::Main(argc, argv, "booster_tutorial_shot", [] {
        for (const Booster& booster : kBoosters) {
            if (!EnterTheLevel(booster.level)) {
                std::fprintf(stderr, "level %d did not start\n", booster.level);
                return false;
            }
            if (!FollowTheTutorial(booster)) {
                std::fprintf(stderr, "the tutorial of level %d did not run through (tip %s)\n", booster.level,
                             TutorialTips::TipKey().c_str());
                return false;
            }
        }
        // The hammer's counts only once its level is won.
        return Game::Profile::tutorialProgress->IsCompleted("TutorialWildCard") &&
               Game::Profile::tutorialProgress->IsCompleted("TutorialRandomizer") &&
               Game::Profile::tutorialProgress->IsCompleted("TutorialWordFinder");
    });
}

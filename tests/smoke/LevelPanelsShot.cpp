// The popups around a level in the real game, in a window under a virtual X server: the start-up
// runs into level 1 (the tutorials done), which is won with three stars; the stars fly into the menu; the
// pre-level popup opens from the menu's play button, once for a hard level; the HUD's quit leads to the
// restart and quit panels; the no-lives panel, the new-chapter popup and the lose form follow.
// Each screen is written as a PNG into the given folder for a look.

#include <cstdio>
#include <filesystem>
#include <string>

#include "SmokeWindow.h"
#include "engine/app/Host.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "scripts/app/MainScene.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/core/Flags.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/ui/UI.h"

namespace {

using namespace Engine;

using SmokeWindow::RunSeconds;
using SmokeWindow::RunUntil;
using SmokeWindow::Tap;

std::unique_ptr<SdlBackend> backend;
std::filesystem::path folder;
bool allWritten = true;

void Shot(const char* name) {
    allWritten = SmokeWindow::Screenshot(*backend, folder / name) && allWritten;
}

// Ends the running level with the score of `stars` stars.
void EndLevel(int stars) {
    const auto range =
        Game::LevelController::LevelData()->GetScoreRange(*Game::Cfg::levelGoals, *Game::Cfg::allGoals);
    Game::LevelController::AddScore(stars == 0 ? 0 : range[stars - 1]);
    Game::LevelController::CompleteLevel();
}

bool Playing() {
    return Game::LevelController::IsLevelPlaying() && !Game::LevelController::IsPaused();
}

bool Run() {
    if (!RunUntil([] { return Game::Application::isStarted && Playing(); }, 30))
        return false;
    RunSeconds(1);
    EndLevel(3);
    RunSeconds(5);
    Shot("win.png");
    if (!Tap("Panels/FrontCanvas/WinPanel/Main/Window/WinButtons/ContinueButton"))
        return false;
    Shot("win_stars_flying.png");
    RunSeconds(3);
    Shot("menu_after_win.png");

    if (!Tap("Panels/FrontCanvas/MainMenuPanel/LevelButton"))
        return false;
    Shot("prelevel.png");
    Game::Flags::hardLevelsUI(true);
    Game::UI::PrelevelPanel.Close();
    RunSeconds(0.5);
    for (std::int32_t level = 2; level < 200; ++level)
        if (Game::Cfg::levelGoals->GetDifficultyType(level) == Scheme::GoalDifficultyType::Hard) {
            Game::UI::PrelevelPanel.Show({*Game::LevelsManager::Instance().GetLevel(level)});
            break;
        }
    RunSeconds(0.6);
    Shot("prelevel_hard.png");
    Game::UI::PrelevelPanel.Close();
    RunSeconds(0.5);

    if (!Tap("Panels/FrontCanvas/MainMenuPanel/LevelButton") ||
        !Tap("Panels/FrontCanvas/PrelevelPanel/Window/PlayButton") || !RunUntil(&Playing, 10))
        return false;
    RunSeconds(1);
    Shot("level_from_menu.png");
    if (!Tap("Panels/LevelFieldCanvas/LevelPanel/Hud/HomeButton"))
        return false;
    Shot("restart.png");
    if (!Tap("Panels/FrontCanvas/RestartPanel/Window/QuitButton"))
        return false;
    Shot("quit.png");
    if (!Tap("Panels/FrontCanvas/QuitPanel/Window/QuitButton"))
        return false;
    RunSeconds(1);

    Game::Profile::items->SetCountByCheat(Game::ProfileItems::Lives, 0);
    if (!Tap("Panels/FrontCanvas/MainMenuPanel/LevelButton") ||
        !Tap("Panels/FrontCanvas/PrelevelPanel/Window/PlayButton"))
        return false;
    Shot("nolives.png");
    Game::Profile::items->SetCountByCheat(Game::ProfileItems::Lives, 5);
    Game::UI::NoLivesPanel.Close();
    Game::UI::PrelevelPanel.Close();
    RunSeconds(0.5);

    const Scheme::ChapterData& first = Game::LevelsManager::Instance().GetCurrentChapter();
    const std::int32_t next = first.levels->back().level + 1;
    Game::Profile::levels->data->currentLevel = next;
    Game::Profile::levels->data->triesCount = 0;
    if (!Game::LevelController::TryPlayLevel(next))
        return false;
    Game::UI::MainMenuPanel.Close();
    RunSeconds(0.8);
    Shot("newchapter_locked.png");
    RunSeconds(1.2);
    Shot("newchapter_open.png");
    if (!RunUntil(&Playing, 10))
        return false;
    RunSeconds(1);
    EndLevel(0);
    RunSeconds(3);
    Shot("lose.png");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: level_panels_shot OUTPUT_FOLDER\n");
        return 2;
    }
    folder = argv[1];
    std::filesystem::create_directories(folder);
    backend = SmokeWindow::Open({});
    if (!backend)
        return 1;
    Host::SetTargetFrameRate(60);
    // A new player on every run.
    SmokeWindow::OpenNewPlayerStore();
    // One who has done the first levels' tutorials: level 1 is then a plain level that ends in the
    // win panel, and level 2 shows its HUD.
    KeyValueStore::SetString("Tutorials", R"({"Completed":["TutorialFirstLevel","TutorialSecondLevel"]})");
    Game::MainScene::Load(true);
    const bool ran = Run();
    if (!ran)
        std::fprintf(stderr, "the game did not reach every screen\n");
    SmokeWindow::Close(backend);
    KeyValueStore::Close();
    return ran && allWritten ? 0 : 1;
}

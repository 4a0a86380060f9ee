// The gifts in the real game, in a window under a virtual X server: a new player wins level 1
// with the stars gift one win from full, so the gift box opens and pays; the daily gift's panel
// opens from its menu button and pays its free gift; the piggy bank's panel shows a bank that can
// be broken and a full one, and the menu shows its button. Each screen is written as a PNG into
// the given folder for a look.

#include <cstdio>
#include <filesystem>
#include <string>

#include "SmokeWindow.h"
#include "engine/app/Host.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "libs/tav/Panel.h"
#include "scripts/app/MainScene.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/feature/starsgift/StarsGiftManager.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/profile/features/StarsGiftProgress.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/scheme/PiggyBankData.h"
#include "scripts/scheme/StarsGiftData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MainMenuShowParam.h"
#include "scripts/ui/menu/PiggyPanel.h"

namespace {

using namespace Engine;

std::unique_ptr<SdlBackend> backend;
std::filesystem::path folder;
bool allWritten = true;

void Shot(const char* name) {
    allWritten = SmokeWindow::Screenshot(*backend, folder / name) && allWritten;
}

bool Playing() {
    return Game::LevelController::IsLevelPlaying() && !Game::LevelController::IsPaused();
}

void ShowPiggy(std::int32_t coins) {
    Game::Profile::piggyBank->data->startLevel = Game::Profile::levels->CurrentLevel();
    Game::Profile::piggyBank->data->startCoins = coins;
    Game::PiggyPanel::Show();
    SmokeWindow::RunSeconds(0.8);
}

bool Run() {
    if (!SmokeWindow::RunUntil([] { return Game::Application::isStarted && Playing(); }, 30))
        return false;
    Game::Cfg::starsGift->LevelStart = 1;
    Game::Profile::starsGiftProgress->SetStars(
        Game::Feature::StarsGift::StarsGiftManager::Instance().CurrentCapacity() - 2);
    SmokeWindow::RunSeconds(1);
    const auto range =
        Game::LevelController::LevelData()->GetScoreRange(*Game::Cfg::levelGoals, *Game::Cfg::allGoals);
    Game::LevelController::AddScore(range[2]);
    Game::LevelController::CompleteLevel();
    SmokeWindow::RunSeconds(5);
    if (!SmokeWindow::Tap("Panels/FrontCanvas/WinPanel/Main/Window/WinButtons/ContinueButton") ||
        !SmokeWindow::RunUntil([] { return Game::UI::RewardGiftPanel.isShow; }, 10))
        return false;
    SmokeWindow::RunSeconds(1.5);
    Shot("reward_box_open.png");
    SmokeWindow::RunSeconds(3.5);
    Shot("reward_coin_flight.png");
    if (!SmokeWindow::RunUntil([] { return !Game::UI::RewardGiftPanel.isShow; }, 10))
        return false;
    SmokeWindow::RunSeconds(1);
    Game::UI::MainMenuPanel.Close();
    SmokeWindow::RunSeconds(0.5);

    Game::Profile::levels->data->currentLevel = Game::Cfg::piggyBank->minLevel + 5;
    Game::UI::MainMenuPanel.Show({Game::MainMenuShowParam{}});
    SmokeWindow::RunSeconds(1);
    // Whatever the menu's popup chain opened gives way to the menu.
    for (Tav::Panel* panel : Game::UI::All())
        if (panel->isShow && panel != &Game::UI::MainMenuPanel)
            panel->Close();
    SmokeWindow::RunSeconds(0.5);
    Shot("menu_buttons.png");
    if (!SmokeWindow::Tap("Panels/FrontCanvas/MainMenuPanel/FeatureButtons/DailyGiftButton"))
        return false;
    SmokeWindow::RunSeconds(0.5);
    Shot("daily_gift.png");
    if (!SmokeWindow::Tap("Panels/FrontCanvas/DailyGiftPanel/Window/Gift0/CollectButton"))
        return false;
    SmokeWindow::RunSeconds(0.3);
    Shot("daily_gift_collect.png");
    if (!SmokeWindow::RunUntil([] { return !Game::UI::GoodsReceivingPanel.isShow; }, 10))
        return false;
    SmokeWindow::RunSeconds(0.5);
    Shot("daily_gift_after.png");
    Game::UI::DailyGiftPanel.Close();
    SmokeWindow::RunSeconds(0.5);

    ShowPiggy(Game::Cfg::piggyBank->buyFromCoins + 300);
    Shot("piggy_can_buy.png");
    Game::UI::PiggyBankPanel.Close();
    SmokeWindow::RunSeconds(0.5);
    ShowPiggy(Game::Cfg::piggyBank->maxCoins);
    Shot("piggy_full.png");
    Game::UI::PiggyBankPanel.Close();
    SmokeWindow::RunSeconds(0.5);
    ShowPiggy(Game::Cfg::piggyBank->startCoins);
    Shot("piggy_low.png");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gifts_shot OUTPUT_FOLDER\n");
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
    // One who has done the first levels' tutorials: level 1 ends in the win panel.
    KeyValueStore::SetString("Tutorials", R"({"Completed":["TutorialFirstLevel","TutorialSecondLevel"]})");
    Game::MainScene::Load(true);
    const bool ran = Run();
    if (!ran)
        std::fprintf(stderr, "the game did not reach every screen\n");
    SmokeWindow::Close(backend);
    KeyValueStore::Close();
    return ran && allWritten ? 0 : 1;
}

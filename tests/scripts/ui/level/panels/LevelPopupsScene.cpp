/*
 * Boots the game for the level popup tests and offers them short ways to find, tap and set up
 * things. The constructor goes through Reboot, which boots, waits for the start, registers the
 * exit event recorder and then waits for play. The recorder is registered after each boot, and
 * exitReasons is not cleared, so reasons add up across reboots.
 */
#include "tests/scripts/ui/level/panels/LevelPopupsScene.h"

#include "libs/core/Stats.h"
#include "scripts/core/Application.h"
#include "scripts/level/CardField.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/stats/ExitLevelEvent.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/LevelPanel.h"

namespace Game::Testing {

LevelPopupsScene::LevelPopupsScene() : game(folder.StoreFile()) {
    Reboot();
}

void LevelPopupsScene::Reboot() {
    game.Boot();
    EXPECT_TRUE(game.StepUntilStarted());
    Record();
    EXPECT_TRUE(WaitForPlay());
}

void LevelPopupsScene::Record() {
    VardixGames::Core::Stats::Add<ExitLevelEvent>(
        [this](const ExitLevelEvent& event) { exitReasons.push_back(event.reason); });
}

// With no level panel shown there is no deal to wait for, and the wait ends at once. Otherwise the
// instance and its field are tested before use, since they may not exist in the first frames.
bool LevelPopupsScene::WaitForPlay() {
    return driver().StepUntil([] {
        return !UI::LevelPanel.isShow ||
               (LevelPanel::instance && LevelPanel::instance->field &&
                LevelPanel::instance->field->IsLoadedLevel() && !LevelController::IsPaused());
    });
}

Engine::GameObject* LevelPopupsScene::InPanel(const std::string& panel, const std::string& path) {
    return game.Driver().FindAny("Panels/FrontCanvas/" + panel + "/Window/" + path);
}

bool LevelPopupsScene::TapIn(const std::string& panel, const std::string& path) {
    const bool tapped = driver().Tap("Panels/FrontCanvas/" + panel + "/Window/" + path);
    driver().StepFrames(2);
    return tapped;
}

void LevelPopupsScene::SetLives(int lives) {
    Profile::items->SetCountByCheat(ProfileItems::Lives, lives);
}

void LevelPopupsScene::SetCoins(int coins) {
    Profile::items->SetCountByCheat(ProfileItems::Coins, coins);
}

}  // namespace Game::Testing

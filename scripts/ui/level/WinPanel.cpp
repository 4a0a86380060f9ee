#include "scripts/ui/level/WinPanel.h"

#include "scripts/level/LevelController.h"
#include "scripts/ui/UI.h"

namespace Game {

void WinPanel::Show(const Scheme::LevelData& levelData, bool isItCurrentLevel) {
    UI::WinPanel.Show({levelData, isItCurrentLevel});
}

void WinPanel::Install() {
    LevelController::showWinPanel = &WinPanel::Show;
}

}  // namespace Game

/*
 * Ties a script to the main menu, which its first step stores in a weak handle; later steps reach
 * the level button through it and get null once the menu is gone.
 */
#include "scripts/tutorial/tutorials/MenuTutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/tutorial/TutorialManager.h"
#include "scripts/tutorial/ui/TutorialPanel.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MainMenuPanel.h"

namespace Game {

bool MenuTutorial::StartCondition() {
    return !TutorialManager::Progress().IsCompleted(Name()) && UI::MainMenuPanel.isShow &&
           !UI::LevelPanel.isShow && Profile::levels->CurrentLevel() == DueLevel();
}

void MenuTutorial::TakeMenu() {
    menu_ = dynamic_cast<MainMenuPanel*>(UI::MainMenuPanel.behaviour.Get());
}

Engine::GameObject* MenuTutorial::LevelButton() const {
    MainMenuPanel* menu = Menu();
    return menu && menu->levelButton ? &menu->levelButton->Object() : nullptr;
}

std::shared_ptr<TutorialAction> MenuTutorial::ShowPanelOverMenu() {
    // The canvas has to be chosen first, because ShowPanel() opens the overlay at once.
    UI::LevelTutorialPanel.canvas = static_cast<int>(UI::Canvas::Front);
    return ShowPanel();
}

// Has no effect until the overlay exists, so it belongs in a step after the wait from
// ShowPanelOverMenu().
void MenuTutorial::SortPanelOverMenu() {
    if (TutorialPanel* panel = Panel(); panel && panel->canvas)
        panel->canvas->SetSortingOrder(OverMenuOrder);
}

}  // namespace Game

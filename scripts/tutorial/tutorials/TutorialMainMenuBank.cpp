/*
 * Points the player at the bank tab of the bottom menu and waits for the tap. The first step takes
 * the menu and opens the panel over it, the second raises the tab, places arrow and tip and waits,
 * and the last undoes this and records the tutorial. The level at which it is due comes from the
 * bank configuration.
 */
#include "scripts/tutorial/tutorials/TutorialMainMenuBank.h"

#include "engine/scene/GameObject.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/tutorial/TutorialAction.h"
#include "scripts/tutorial/TutorialManager.h"
#include "scripts/tutorial/ui/TutorialPanel.h"
#include "scripts/tutorial/ui/TutorialTapHand.h"
#include "scripts/ui/menu/BottomMenuComponent.h"
#include "scripts/ui/menu/MainMenuPanel.h"

namespace Game {

bool TutorialMainMenuBank::StartCondition() {
    // The inherited condition is tested first, so the settings are read just when it holds.
    return MenuTutorial::StartCondition() && !Profile::settings->IsRuGeo();
}

void TutorialMainMenuBank::OnComplete() {
    TutorialManager::Progress().AddCompleted(Name());
}

std::int32_t TutorialMainMenuBank::DueLevel() const {
    return Cfg::bank ? Cfg::bank->tutorialLevel : 0;
}

Engine::GameObject* TutorialMainMenuBank::BankTab() const {
    // Looked up anew on each call; a missing menu, bottom menu or bank element gives null instead
    // of a crash.
    BottomMenuComponent* bottom = Menu() ? Menu()->bottomMenu.Get() : nullptr;
    return bottom && bottom->bankElement ? &bottom->bankElement->Object() : nullptr;
}

std::unique_ptr<TutorialScript> TutorialMainMenuBank::RunActions() {
    std::vector<TutorialScript::Step> steps{
        [this] {
            TakeMenu();
            return Await(ShowPanelOverMenu());
        },
        [this] {
            SortPanelOverMenu();
            Engine::GameObject* bank = BankTab();
            Raise(bank);
            TutorialPanel* panel = Panel();
            // The hand's transform goes into the position calculation, so the arrow is left alone
            // unless the tab, panel, arrow and hand all exist.
            if (bank && panel && panel->arrow && panel->arrow->hand)
                panel->arrow->Enable(
                    GetRightCenterOfRectTransform(bank->Transform(), panel->arrow->hand->Transform()));
            Tip(TipKey, TipDim);
            // The tip is placed by the level button, while the arrow marks the tab.
            TipAt(LevelButton());
            // The tab's own handler opens the bank.
            return Await(WaitTap(bank));
        },
        [this] {
            // The tab is released and lowered before the panel closes, and the tutorial is
            // recorded last, after the tap has been made.
            Release(BankTab());
            Lower(BankTab());
            HideTip();
            ClosePanel();
            OnComplete();
            return TutorialScript::End();
        },
    };
    return std::make_unique<TutorialScript>(std::move(steps));
}

}  // namespace Game

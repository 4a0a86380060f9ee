#pragma once
// Base of the main-menu tutorials: due while not recorded, with the main menu shown and no level
// screen, when the profile's current level is the tutorial's. The overlay it shows sits on the
// front canvas above the menu, and stays on that canvas for the rest of the run.

#include <cstdint>

#include "engine/scene/Weak.h"
#include "scripts/tutorial/tutorials/ScriptedTutorial.h"

namespace Game {

class MainMenuPanel;

class MenuTutorial : public ScriptedTutorial {
public:
    // Over the menu, under the objects a script lifts (order 2).
    static constexpr int OverMenuOrder = 1;

    bool StartCondition() override;
    int Priority() override { return 0; }

protected:
    // The current level at which the tutorial is due.
    virtual std::int32_t DueLevel() const = 0;

    // The script's first step takes the menu it works on.
    void TakeMenu();
    MainMenuPanel* Menu() const { return menu_.Get(); }
    Engine::GameObject* LevelButton() const;
    // Moves the overlay to the front canvas, shows it and waits until it exists.
    static std::shared_ptr<TutorialAction> ShowPanelOverMenu();
    // The shown overlay's own canvas sorts over the menu.
    static void SortPanelOverMenu();

private:
    Engine::Weak<MainMenuPanel> menu_;
};

}  // namespace Game

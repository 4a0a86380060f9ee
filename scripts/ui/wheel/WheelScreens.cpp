/*
 * Registers the builders of both wheel panels under their resource paths and gives the main menu
 * two functions, one that opens a due wheel and one that adds the wheel button. Install does all
 * the wiring.
 */
#include "scripts/ui/wheel/WheelScreens.h"

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MainMenuPanel.h"
#include "scripts/ui/wheel/GoldWheelPanel.h"
#include "scripts/ui/wheel/WheelBtn.h"
#include "scripts/ui/wheel/WheelPanel.h"

namespace Game {

namespace {

// The gold wheel comes before the daily one.
Tav::Panel* ShowDueWheel() {
    // At most one wheel opens per call; the returned panel is the one just shown, and null means
    // neither was due.
    if (GoldWheelPanel::NeedToShow()) {
        GoldWheelPanel::Show(false);
        return &UI::GoldWheelPanel;
    }
    if (WheelPanel::NeedToShow()) {
        WheelPanel::Show();
        return &UI::WheelPanel;
    }
    return nullptr;
}

void AddWheelButton(Engine::GameObject& row) {
    WheelBtn::Build(row);
}

}  // namespace

void WheelScreens::Install() {
    using Engine::Resources;
    Resources::RegisterBuilder(UI::WheelPanel.resourcePath, Resources::Builder(&WheelPanel::Build));
    Resources::RegisterBuilder(UI::GoldWheelPanel.resourcePath, Resources::Builder(&GoldWheelPanel::Build));
    MainMenuPanel::showDueWheel = &ShowDueWheel;
    MainMenuPanel::addWheelButton = &AddWheelButton;
}

}  // namespace Game

/*
 * Connects each popup's resource path to the function that builds it, so asking for the path gives
 * an object made in code, and then installs the win panel.
 */
#include "scripts/ui/level/panels/LevelScreens.h"

#include "engine/res/Resources.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/WinPanel.h"
#include "scripts/ui/level/panels/NewChapterPanel.h"
#include "scripts/ui/level/panels/NoLivesPanel.h"
#include "scripts/ui/level/panels/PrelevelPanel.h"
#include "scripts/ui/level/panels/QuitPanel.h"
#include "scripts/ui/level/panels/RestartPanel.h"

namespace Game {

void LevelScreens::Register() {
    using Engine::Resources;
    // The path comes from the popup's UI entry, so the key registered here and the one used to
    // open it cannot drift apart.
    Resources::RegisterBuilder(UI::RestartPanel.resourcePath, Resources::Builder(&RestartPanel::Build));
    Resources::RegisterBuilder(UI::QuitPanel.resourcePath, Resources::Builder(&QuitPanel::Build));
    Resources::RegisterBuilder(UI::NoLivesPanel.resourcePath, Resources::Builder(&NoLivesPanel::Build));
    Resources::RegisterBuilder(UI::PrelevelPanel.resourcePath, Resources::Builder(&PrelevelPanel::Build));
    Resources::RegisterBuilder(UI::NewChapterPanel.resourcePath, Resources::Builder(&NewChapterPanel::Build));
    WinPanel::Install();
}

}  // namespace Game

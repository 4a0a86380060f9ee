#include "scripts/ui/Screens.h"

#include <string>

#include "engine/res/Resources.h"
#include "scripts/ui/PlaceholderScreen.h"
#include "scripts/ui/UI.h"

namespace Game {

namespace {

// The template's own name: the last part of its path.
std::string TemplateName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

void RegisterPlaceholder(const Tav::Panel& panel) {
    std::string name = TemplateName(panel.resourcePath);
    Engine::Resources::RegisterBuilder(panel.resourcePath,
                                       Engine::Resources::Builder([name](Engine::GameObject* parent) {
                                           return PlaceholderScreen::Build(name, parent);
                                       }));
}

}  // namespace

void Screens::Register() {
    for (const Tav::Panel* panel : UI::All())
        RegisterPlaceholder(*panel);
    // Screens that are built replace their placeholder here, one line each:
    //   Engine::Resources::RegisterBuilder(UI::XPanel.resourcePath,
    //   Engine::Resources::Builder(&XPanel::Build));
}

}  // namespace Game

// The game's cheats in the admin console over a level of the running development game, in a
// window under a virtual X server: the "Wheel event" category open, then the log window of its
// value calculation; both frames are written as PNGs for a look.

#include <cstdio>
#include <filesystem>
#include <string>

#include "SmokeWindow.h"
#include "TesterGame.h"
#include "engine/app/Host.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "libs/admin/Admin.h"
#include "libs/admin/AdminCategory.h"
#include "libs/admin/AdminComponent.h"
#include "libs/admin/AdminPanel.h"
#include "scripts/level/LevelController.h"

namespace {

using VardixGames::Admin::Admin;

// The row's button, found by the row's label.
Engine::GameObject* RowButton(const std::string& label) {
    for (auto* row : Engine::Scene::FindObjectsOfType<VardixGames::Admin::AdminComponent>()) {
        if (row->label->GetText() == label)
            return row->Object().Find("Button");
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Engine;
    if (argc != 2) {
        std::fprintf(stderr, "usage: cheats_shot OUTPUT_PREFIX\n");
        return 2;
    }
    const std::filesystem::path prefix = argv[1];
    std::unique_ptr<SdlBackend> backend = SmokeWindow::Open({});
    if (!backend)
        return 1;
    Host::SetTargetFrameRate(60);
    bool ok = SmokeWindow::StartTesterGame(5);
    ok = ok && SmokeWindow::Tap("Panels/FrontCanvas/MainMenuPanel/LevelButton");
    ok = ok && SmokeWindow::Tap("Panels/FrontCanvas/PrelevelPanel/Window/PlayButton");
    ok = ok && SmokeWindow::RunUntil([] { return Game::LevelController::IsLevelPlaying(); }, 10);
    SmokeWindow::RunSeconds(2);
    if (ok) {
        Admin::Show();
        ok = Admin::IsOpen();
    }
    if (ok)
        VardixGames::Admin::AdminPanel::instance->categories.at("Wheel event")->ExpandContent();
    SmokeWindow::ClearLogPopups();
    SmokeWindow::RunSeconds(0.2);
    // The last category's rows lie below the window: the list scrolled to its end.
    if (auto* scroll = ok ? Engine::Scene::Find("AdminPanel/Scroll") : nullptr)
        scroll->GetComponent<Engine::ScrollRect>()->SetVerticalNormalizedPosition(0);
    SmokeWindow::RunSeconds(0.5);
    bool written = ok && SmokeWindow::Screenshot(*backend, prefix.string() + "_wheel.png");
    Engine::GameObject* calculate = ok ? RowButton("Calculate probabilities") : nullptr;
    ok = ok && calculate;
    if (ok)
        SmokeWindow::TapAt(SmokeWindow::CentreOf(*calculate));
    SmokeWindow::RunSeconds(0.5);
    written = written && ok && SmokeWindow::Screenshot(*backend, prefix.string() + "_probabilities.png");
    if (!ok)
        std::fprintf(stderr, "the level or the console's wheel cheats did not come up\n");
    SmokeWindow::Close(backend);
    KeyValueStore::Close();
    return ok && written ? 0 : 1;
}

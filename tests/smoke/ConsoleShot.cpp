// The admin console over the running development game, in a window under a virtual X server: a
// tester's profile (debug on) opens it from the settings header with the game's cheats, the
// profile category open, then that category's record in a text window; both frames are written
// as PNGs for a look.

#include <cstdio>
#include <filesystem>

#include "SmokeWindow.h"
#include "TesterGame.h"
#include "engine/app/Host.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "libs/admin/Admin.h"
#include "libs/admin/AdminCategory.h"
#include "libs/admin/AdminPanel.h"
#include "libs/admin/AdminTextArea.h"

int main(int argc, char** argv) {
    using namespace Engine;
    using VardixGames::Admin::Admin;
    if (argc != 2) {
        std::fprintf(stderr, "usage: console_shot OUTPUT_PREFIX\n");
        return 2;
    }
    const std::filesystem::path prefix = argv[1];
    std::unique_ptr<SdlBackend> backend = SmokeWindow::Open({});
    if (!backend)
        return 1;
    Host::SetTargetFrameRate(60);
    bool ok = SmokeWindow::StartTesterGame(5);
    ok = ok && SmokeWindow::Tap("SettingsButton");
    ok = ok && SmokeWindow::Tap("Panels/FrontCanvas/SettingsPanel/Window/Header");
    ok = ok && Admin::IsOpen();
    if (ok) {
        auto& categories = VardixGames::Admin::AdminPanel::instance->categories;
        ok = categories.contains("Profile");
        if (ok)
            categories.at("Profile")->ExpandContent();
    }
    SmokeWindow::ClearLogPopups();
    SmokeWindow::RunSeconds(0.5);
    bool written = ok && SmokeWindow::Screenshot(*backend, prefix.string() + "_category.png");
    if (auto* row = ok ? Engine::Scene::FindObjectOfType<VardixGames::Admin::AdminTextArea>() : nullptr)
        row->WhenEdit();
    SmokeWindow::RunSeconds(0.5);
    written = written && ok && SmokeWindow::Screenshot(*backend, prefix.string() + "_text.png");
    if (!ok)
        std::fprintf(stderr, "the console with its profile category did not open from the settings header\n");
    SmokeWindow::Close(backend);
    KeyValueStore::Close();
    return ok && written ? 0 : 1;
}

// The log keeper's popups in the real game, in a window under a virtual X server: a tester's
// profile (debug on) starts the development build, an error and an exception are logged and a
// statistics warning is shown; the frame is written as a PNG for a look.

#include <cstdio>
#include <filesystem>

#include "SmokeWindow.h"
#include "TesterGame.h"
#include "engine/app/Host.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "libs/admin/Logs.h"

int main(int argc, char** argv) {
    using namespace Engine;
    using VardixGames::Admin::Logs;
    if (argc != 2) {
        std::fprintf(stderr, "usage: log_popup_shot OUTPUT_PNG\n");
        return 2;
    }
    std::unique_ptr<SdlBackend> backend = SmokeWindow::Open({});
    if (!backend)
        return 1;
    Host::SetTargetFrameRate(60);
    bool shown = SmokeWindow::StartTesterGame();
    shown = shown && Logs::isActive;
    Log::Error("[Server] >> The answer could not be read");
    Log::Exception("std::runtime_error: Test DelayedCall exception");
    Logs::ShowPopup("[Stats] Stat event dropped: level_start", "", VardixGames::Admin::LogType::Warning);
    SmokeWindow::RunSeconds(0.5);
    const bool written = SmokeWindow::Screenshot(*backend, argv[1]);
    if (!shown)
        std::fprintf(stderr, "the game did not start with its log keeper active\n");
    SmokeWindow::Close(backend);
    KeyValueStore::Close();
    return shown && written ? 0 : 1;
}

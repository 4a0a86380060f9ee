// The log console in the real development game, in a window under a virtual X server: a tester's
// profile starts the game, a few lines are logged and the statistics' debug panel switch is
// flipped as the console's switch does; the frame is written as a PNG for a look.

#include <cstdio>

#include "engine/app/Host.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/stats/VardixStats.h"
#include "tests/smoke/SmokeWindow.h"
#include "tests/smoke/TesterGame.h"

int main(int argc, char** argv) {
    using namespace Engine;
    if (argc != 2) {
        std::fprintf(stderr, "usage: log_console_shot OUTPUT_PNG\n");
        return 2;
    }
    std::unique_ptr<SdlBackend> backend = SmokeWindow::Open({});
    if (!backend)
        return 1;
    Host::SetTargetFrameRate(60);
    const bool started = SmokeWindow::StartTesterGame();
    Game::VardixStats::SetShowDebugPanel(true);
    Game::Profile::settings->onToggleDebug.Fire();
    Log::Message("[Tester] a plain line");
    Log::Warning(
        "[Tester] a warning, as long as a statistics event's text can be: level_start/level:1/"
        "level_type:/emitter_type:/progress:0/level_name:1");
    SmokeWindow::RunSeconds(0.5);
    const bool written = SmokeWindow::Screenshot(*backend, argv[1]);
    if (!started)
        std::fprintf(stderr, "the game did not start\n");
    SmokeWindow::Close(backend);
    KeyValueStore::Close();
    return started && written ? 0 : 1;
}

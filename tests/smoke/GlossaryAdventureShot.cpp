// The glossary in the real game, in a window under a virtual X server, against the development
// server on a loopback port: a player at level 30 applies words, the development server defines
// them, and the level screen's glossary button opens them. Each screen is written as a PNG into
// the given folder for a look.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "SmokeWindow.h"
#include "engine/app/Host.h"
#include "engine/net/HttpClient.h"
#include "engine/os/DataFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "scripts/app/MainScene.h"
#include "scripts/core/Application.h"
#include "scripts/feature/glossary/GlossaryManager.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/ui/UI.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/EventLog.h"
#include "tools/devserver/WordDefinitions.h"

namespace {

using namespace Engine;
using Game::Feature::ExplanatoryDictionary::GlossaryManager;

using SmokeWindow::RunSeconds;
using SmokeWindow::RunUntil;
using SmokeWindow::Tap;

std::unique_ptr<SdlBackend> backend;
std::filesystem::path folder;
bool allWritten = true;

void Shot(const char* name) {
    backend->RequestScreenshot((folder / name).string());
    Host::RunFrame();
    allWritten = SmokeWindow::ScreenshotWritten(*backend) && allWritten;
}

bool Playing() {
    return Game::LevelController::IsLevelPlaying() && !Game::LevelController::IsPaused();
}

bool Glossary() {
    if (!RunUntil([] { return Game::Application::isStarted && Playing(); }, 30))
        return false;
    // A player further on replays from level 30.
    Game::Profile::levels->data->currentLevel = 30;
    if (!Game::LevelController::TryPlayLevel(30) || !RunUntil(&Playing, 10))
        return false;
    RunSeconds(1);
    Shot("level_glossary_empty.png");
    for (const char* word : {"DAY", "EGG", "STAR"})
        Game::LevelController::ApplyWord(word, 10, word);
    if (!RunUntil(
            [] {
                return Engine::HttpClient::InFlight() == 0 &&
                       GlossaryManager::Instance().CurrentLevelCache.size() == 3;
            },
            10)) {
        std::fprintf(stderr, "the development server defined %zu of 3 words\n",
                     GlossaryManager::Instance().CurrentLevelCache.size());
        return false;
    }
    RunSeconds(0.5);
    Shot("level_glossary_found.png");
    if (!Tap("Panels/LevelFieldCanvas/LevelPanel/SideItems/RightHolder/GlossaryButton"))
        return false;
    Shot("glossary_newest.png");
    if (!Tap("Panels/FrontCanvas/GlossaryPanel/Window/NextButton"))
        return false;
    Shot("glossary_next.png");
    Game::UI::GlossaryPanel.Close();
    RunSeconds(0.5);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: glossary_adventure_shot DEFINITIONS_FILE OUTPUT_FOLDER\n");
        return 2;
    }
    folder = argv[2];
    std::filesystem::create_directories(folder);
    const DevTools::WordDefinitions definitions = DevTools::WordDefinitions::Load(argv[1]);
    std::ostringstream events;
    DevTools::EventLog log(folder / "events.jsonl", events);
    DevTools::DevServer server(log, "ru", nullptr, &definitions);
    const int port = server.Bind(0);
    if (port < 0)
        return 1;
    std::thread serving([&server] { server.Listen(); });
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/";
    setenv("WC_GAME_SERVER_URL", url.c_str(), 1);

    backend = SmokeWindow::Open({});
    int result = 1;
    if (backend) {
        Host::SetTargetFrameRate(60);
        // A new player on every run.
        const std::filesystem::path store = DataFolder::Path() / "prefs.db";
        std::filesystem::remove(store);
        KeyValueStore::Open(store);
        Game::MainScene::Load(true);
        const bool ran = Glossary();
        if (!ran)
            std::fprintf(stderr, "the game did not reach every screen\n");
        SmokeWindow::Close(backend);
        KeyValueStore::Close();
        result = ran && allWritten ? 0 : 1;
    }
    server.Stop();
    serving.join();
    return result;
}

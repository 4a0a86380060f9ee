// The glossary and the adventure map in the real game, in a window under a virtual X server,
// against the development server on a loopback port: a player at level 30 applies words, the
// development server defines them, and the level screen's glossary button opens them; back in the
// menu the adventure tab shows the chapters, a chapter its levels and a level its pre-level popup.
// Each screen is written as a PNG into the given folder for a look.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "SmokeWindow.h"
#include "engine/app/Host.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "scripts/app/MainScene.h"
#include "scripts/core/Application.h"
#include "scripts/feature/adventure/AdventurePanel.h"
#include "scripts/feature/adventure/ChapterLevelsList.h"
#include "scripts/feature/adventure/ChapterLevelsPanel.h"
#include "scripts/feature/adventure/ChaptersList.h"
#include "scripts/feature/glossary/GlossaryManager.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/BottomMenuComponent.h"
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
    allWritten = SmokeWindow::Screenshot(*backend, folder / name) && allWritten;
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

bool AdventureMap() {
    // The first chapter won in full, the second begun.
    for (std::int32_t level = 1; level <= 25; ++level)
        Game::Profile::levels->AddLevelStars(level, 3);
    for (std::int32_t level = 26; level <= 29; ++level)
        Game::Profile::levels->AddLevelStars(level, level % 3 + 1);
    if (!Tap("Panels/LevelFieldCanvas/LevelPanel/Hud/HomeButton") ||
        !Tap("Panels/FrontCanvas/RestartPanel/Window/QuitButton") ||
        !Tap("Panels/FrontCanvas/QuitPanel/Window/QuitButton"))
        return false;
    RunSeconds(1);
    if (!RunUntil([] { return Game::UI::MainMenuPanel.isShow; }, 10))
        return false;
    // Leaving the level may bring an interstitial: closed as a player would.
    RunSeconds(1);
    if (Scene::Find("AdClose") && !Tap("AdClose"))
        return false;
    GameObject* bar = Scene::Find("Panels/FrontCanvas/MainMenuPanel/BottomMenu");
    auto* tabs = bar ? bar->GetComponent<Game::BottomMenuComponent>() : nullptr;
    if (!tabs) {
        std::fprintf(stderr, "no bottom menu on the main menu\n");
        return false;
    }
    tabs->OnAdventureClicked();
    RunSeconds(0.5);
    Shot("adventure_map.png");
    auto* map = Scene::FindObjectOfType<Game::Feature::Adventure::AdventurePanel>();
    if (!map || !map->list || map->list->items.empty() || !map->list->items.front()) {
        std::fprintf(stderr, "no chapter cards on the map\n");
        return false;
    }
    map->list->items.front()->OnClick();
    RunSeconds(0.5);
    Shot("chapter_levels.png");
    Game::UI::ChapterLevelPanel.Close();
    RunSeconds(0.2);
    // The second chapter: part reached, part locked.
    Game::UI::ChapterLevelPanel.Show({*Game::LevelsManager::Instance().Chapters()[1]});
    RunSeconds(0.8);
    Shot("chapter_levels_locked.png");
    auto* chapter = Scene::FindObjectOfType<Feature::Adventure::ChapterLevelsPanel>();
    if (!chapter || !chapter->list || chapter->list->items.empty() || !chapter->list->items.front()) {
        std::fprintf(stderr, "no level cells in the chapter\n");
        return false;
    }
    chapter->list->items.front()->OnClick();
    RunSeconds(0.5);
    Shot("chapter_prelevel.png");
    Game::UI::PrelevelPanel.Close();
    RunSeconds(0.5);
    if (!Tap("Panels/FrontCanvas/ChapterLevelsPanel/BackButton"))
        return false;
    RunSeconds(0.5);
    Shot("adventure_map_again.png");
    return Game::UI::AdventurePanel.isShow;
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
        SmokeWindow::OpenNewPlayerStore();
        Game::MainScene::Load(true);
        const bool ran = Glossary() && AdventureMap();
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

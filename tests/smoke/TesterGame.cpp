#include "tests/smoke/TesterGame.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "scripts/app/MainScene.h"
#include "scripts/core/Application.h"
#include "scripts/debug/DebugTools.h"
#include "tests/smoke/SmokeWindow.h"

namespace SmokeWindow {

bool StartTesterGame(std::optional<int> currentLevel) {
    using Engine::KeyValueStore;
    OpenNewPlayerStore();
    KeyValueStore::SetString("settings", R"({"language":"en","debug":true})");
    KeyValueStore::SetString("Tutorials", R"({"Completed":["TutorialFirstLevel","TutorialSecondLevel"]})");
    if (currentLevel)
        KeyValueStore::SetString("adventure", R"({"currentLevel":)" + std::to_string(*currentLevel) + "}");
    Game::DebugTools::Install();
    Game::MainScene::Load(true);
    const bool started = RunUntil([] { return Game::Application::isStarted; }, 30);
    RunSeconds(1);
    return started;
}

void ClearLogPopups() {
    if (Engine::GameObject* popups = Engine::Scene::Find("Logs/DebugLoggerContainer/Root"))
        for (int i = 0; i < popups->ChildCount(); ++i)
            Engine::Scene::Destroy(popups->Child(i));
}

}  // namespace SmokeWindow

/*
 * Turns the program into a level editor in two stages. The first only sets flags, hooks and scene
 * builders; the second, reached through the startup hook, loads the configuration, profile and
 * language and then opens the editor scene.
 */
#include "scripts/ui/level/leveleditor/LevelEditorMode.h"

#include "engine/scene/Scene.h"
#include "libs/lang/Lang.h"
#include "scripts/app/Startup.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/core/DevTools.h"
#include "scripts/core/Flags.h"
#include "scripts/level/leveleditor/LevelEditorController.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/scheme/FlagsConfigData.h"
#include "scripts/tutorial/TutorialManager.h"
#include "scripts/ui/level/leveleditor/LevelEditorScene.h"

namespace Game {

void LevelEditorMode::Install() {
    Application::isEditor = true;
    TutorialManager::kinds = {};
    Cfg::SetLevelEditorLanguageSource([] { return LevelEditorController::LangCode; });
    // A test play shows the level screen on the main scene's objects, which every load keeps.
    Engine::Scene::RegisterScene(LevelEditorController::MainScene, Engine::Action([] {}));
    Engine::Scene::RegisterScene(LevelEditorController::EditorScene,
                                 Engine::Action([] { LevelEditorScene::Build(); }));
    Startup::openEditor = &LevelEditorMode::Start;
}

void LevelEditorMode::Start() {
    // The configuration comes first because the flags are filled from its list. The profile
    // follows before the logs and the language, since both are set up from its settings.
    Cfg::Init(true);
    Flags::data().Load(Cfg::flags->list);
    Profile::LoadLocal();
    Profile::items->UpdateLives();
    DevTools::StartLogs(Profile::settings->data->debug);
    VardixGames::Lang::Lang::RegisterDefaultParsers();
    VardixGames::Lang::Lang::LoadLanguage(Profile::settings->GetLanguage());
    DevTools::PrepareConsole();
    // Marked before the load, so the roots present now outlive the scene change. The editor's own
    // root is built later and is not among them.
    for (Engine::GameObject* root : Engine::Scene::Roots())
        Engine::Scene::DontDestroyOnLoad(root);
    Engine::Scene::Load(LevelEditorController::EditorScene);
}

}  // namespace Game

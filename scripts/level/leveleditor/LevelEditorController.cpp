#include "scripts/level/leveleditor/LevelEditorController.h"

#include <vector>

#include "engine/scene/Scene.h"
#include "libs/core/DelayedCall.h"
#include "libs/tav/Panel.h"
#include "libs/tav/PanelManager.h"
#include "scripts/level/LevelController.h"

namespace Game {

namespace {

// After the level's end has run its course (the win or restart panel it opens included).
void CloseLevelScreens() {
    for (Tav::Panel* panel : std::vector<Tav::Panel*>(Tav::PanelManager::Stack()))
        panel->Close();
    Engine::Scene::Load(LevelEditorController::EditorScene);
}

}  // namespace

void LevelEditorController::PlayTestLevel(const Scheme::LevelData& levelData) {
    LevelData = levelData;
    LevelController::OnFinishLevel.Once(&LevelEditorController::OpenLevelEditor);
    Engine::Scene::Load(MainScene);
    LevelController::PlayTestLevel(&*LevelData);
}

void LevelEditorController::OpenLevelEditor(bool /*success*/) {
    VardixGames::Core::DelayedCall::Once(&CloseLevelScreens);
}

void LevelEditorController::Reset() {
    LevelData.reset();
    LangCode = "ru";
}

}  // namespace Game

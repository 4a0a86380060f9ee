// The level editor in a window under a virtual X server, as `wordcards --editor` opens it: a
// shipped level of five layers on the field, the bar of a card being edited, the config panel
// after its check, then the generator panel's proposals for a level of random cards; the frames
// are written as PNGs for a look.

#include <cstdio>
#include <filesystem>
#include <string>

#include "SmokeWindow.h"
#include "engine/app/Host.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/PointerEventData.h"
#include "scripts/app/MainScene.h"
#include "scripts/debug/DebugTools.h"
#include "scripts/level/leveleditor/EditorCardField.h"
#include "scripts/ui/level/leveleditor/LevelDebugBehaviour.h"
#include "scripts/ui/level/leveleditor/LevelEditorMode.h"

int main(int argc, char** argv) {
    using namespace Engine;
    if (argc != 2) {
        std::fprintf(stderr, "usage: editor_shot OUTPUT_PREFIX\n");
        return 2;
    }
    const std::filesystem::path prefix = argv[1];
    std::unique_ptr<SdlBackend> backend = SmokeWindow::Open({});
    if (!backend)
        return 1;
    Host::SetTargetFrameRate(60);
    SmokeWindow::OpenNewPlayerStore();
    Game::DebugTools::Install();
    Game::MainScene::Load(true);
    Game::LevelEditorMode::Install();
    bool ok = SmokeWindow::RunUntil(
        [] { return Engine::Scene::FindObjectOfType<Game::LevelDebugBehaviour>() != nullptr; }, 30);
    SmokeWindow::RunSeconds(0.5);
    auto* debug = Engine::Scene::FindObjectOfType<Game::LevelDebugBehaviour>();
    ok = ok && debug;
    if (ok)
        debug->LoadLevel(std::string("995"));
    SmokeWindow::RunSeconds(0.5);
    // The card being edited: its outline and the special-kind bar.
    if (ok && !debug->field->Cards().empty()) {
        Engine::PointerEventData tap;
        debug->field->Cards().back()->OnPointerClick(tap);
    }
    SmokeWindow::RunSeconds(0.5);
    bool written = ok && SmokeWindow::Screenshot(*backend, prefix.string() + "_field.png");
    ok = ok && SmokeWindow::Tap("Config");
    SmokeWindow::RunSeconds(0.5);
    written = written && ok && SmokeWindow::Screenshot(*backend, prefix.string() + "_config.png");
    ok = ok && SmokeWindow::Tap("LevelEditor/LevelConfigPanel/Window/CloseButton");
    if (ok)
        debug->LoadLevel(std::string("7"));
    ok = ok && SmokeWindow::Tap("Generator");
    ok = ok && SmokeWindow::Tap("GenerateButton");
    written = written && ok && SmokeWindow::Screenshot(*backend, prefix.string() + "_generator.png");
    if (!ok)
        std::fprintf(stderr, "the editor did not open with level 995, its config panel and the generator\n");
    SmokeWindow::Close(backend);
    KeyValueStore::Close();
    return ok && written ? 0 : 1;
}

#include "TutorialTips.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "SmokeWindow.h"
#include "engine/app/Host.h"
#include "engine/app/SystemInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "libs/lang/LangText.h"
#include "libs/tav/Panel.h"
#include "scripts/app/MainScene.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/tutorial/ui/TipComponent.h"
#include "scripts/tutorial/ui/TutorialPanel.h"
#include "scripts/tutorial/ui/TutorialTapHand.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/LevelPanel.h"
#include "tests/support/play/HandTarget.h"

namespace TutorialTips {

namespace {

std::unique_ptr<Engine::SdlBackend> backend;
std::filesystem::path folder;
int shots = 0;
bool allWritten = true;

}  // namespace

int Main(int argc, char** argv, const char* program, const std::function<bool()>& run) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER LANGUAGE\n", program);
        return 2;
    }
    folder = argv[1];
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    backend = SmokeWindow::Open({});
    if (!backend)
        return 1;
    Engine::Host::SetTargetFrameRate(60);
    Engine::SystemInfo::Facts facts = Engine::SystemInfo::Current();
    facts.languageCode = argv[2];
    Engine::SystemInfo::Set(facts);
    SmokeWindow::OpenNewPlayerStore();
    Game::MainScene::Load(true);
    const bool ran = run();
    SmokeWindow::Close(backend);
    Engine::KeyValueStore::Close();
    return ran && allWritten ? 0 : 1;
}

void Shot(const std::string& name) {
    const std::string file = std::to_string(++shots) + "_" + name + ".png";
    allWritten = SmokeWindow::Screenshot(*backend, folder / file) && allWritten;
}

int ShotCount() {
    return shots;
}

Game::TutorialPanel* Panel() {
    return dynamic_cast<Game::TutorialPanel*>(Game::UI::LevelTutorialPanel.behaviour.Get());
}

std::string TipKey() {
    Game::TutorialPanel* panel = Panel();
    if (!panel || !panel->tip || !panel->tip->Object().ActiveInHierarchy() || !panel->tip->MainText->Key())
        return {};
    return panel->tip->MainText->Key()->id;
}

bool HandShown() {
    Game::TutorialPanel* panel = Panel();
    return panel && panel->hand && panel->hand->Object().ActiveInHierarchy();
}

bool Answer() {
    Game::TutorialPanel* panel = Panel();
    if (!panel)
        return false;
    if (panel->tip->Object().ActiveInHierarchy() && panel->tip->MainButton->Object().ActiveInHierarchy()) {
        SmokeWindow::TapAt(SmokeWindow::CentreOf(panel->tip->MainButton->Object()));
    } else if (const auto point = TestSupport::HandTarget(*panel)) {
        SmokeWindow::TapAt(*point);
    } else if (Game::LevelPanel::instance && Game::LevelPanel::instance->inputBoard) {
        SmokeWindow::TapAt(
            SmokeWindow::CentreOf(Game::LevelPanel::instance->inputBoard->applyButton->Object()));
    } else {
        return false;
    }
    return true;
}

}  // namespace TutorialTips

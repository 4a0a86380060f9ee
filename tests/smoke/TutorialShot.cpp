// The first levels' tutorials in the real game, in a window under a virtual X server: a new
// player in the given language starts into level 1, is led through its tutorial and on into level
// 2's. Every tip is written as a PNG into the given folder, in order, named by its text key; the
// run fails unless level 1's first tip shows with the hand.

#include <cstdio>
#include <filesystem>
#include <string>

#include "SmokeWindow.h"
#include "engine/app/Host.h"
#include "engine/app/InputEvent.h"
#include "engine/app/SystemInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "libs/lang/LangText.h"
#include "libs/tav/Panel.h"
#include "scripts/app/MainScene.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/tutorial/ui/TipComponent.h"
#include "scripts/tutorial/ui/TutorialPanel.h"
#include "scripts/tutorial/ui/TutorialTapHand.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/LevelPanel.h"
#include "tests/support/play/HandTarget.h"

namespace {

using namespace Engine;

std::unique_ptr<SdlBackend> backend;
std::filesystem::path folder;
int shots = 0;
bool allWritten = true;

void RunSeconds(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame)
        Host::RunFrame();
}

Game::TutorialPanel* Panel() {
    return dynamic_cast<Game::TutorialPanel*>(Game::UI::LevelTutorialPanel.behaviour.Get());
}

// The tip's key while it shows, else empty.
std::string TipKey() {
    Game::TutorialPanel* panel = Panel();
    if (!panel || !panel->tip || !panel->tip->Object().ActiveInHierarchy() || !panel->tip->MainText->Key())
        return {};
    return panel->tip->MainText->Key()->id;
}

void Shot(const std::string& key) {
    const std::string name = std::to_string(++shots) + "_" + key.substr(1) + ".png";
    allWritten = SmokeWindow::Screenshot(*backend, folder / name) && allWritten;
}

void TapAt(Vector2 point) {
    EventSystem::Handle(InputEvent::PointerMove(point));
    EventSystem::Handle(InputEvent::PointerDown(point));
    Host::RunFrame();
    EventSystem::Handle(InputEvent::PointerUp(point));
    RunSeconds(0.4);
}

Vector2 CentreOf(const GameObject& object) {
    const auto corners = object.Transform().WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

// One answer to the tip on screen: its OK, where the hand points, or the apply button.
bool Answer() {
    Game::TutorialPanel* panel = Panel();
    if (panel->tip->MainButton->Object().ActiveInHierarchy()) {
        TapAt(CentreOf(panel->tip->MainButton->Object()));
    } else if (const auto point = TestSupport::HandTarget(*panel)) {
        TapAt(*point);
    } else if (Game::LevelPanel::instance && Game::LevelPanel::instance->inputBoard) {
        TapAt(CentreOf(Game::LevelPanel::instance->inputBoard->applyButton->Object()));
    } else {
        return false;
    }
    return true;
}

// Shoots each new tip and answers it, until no tip comes for a while.
bool FollowTips(int levels) {
    int levelsSeen = 0;
    std::string last;
    for (int wait = 0; wait < 600 && levelsSeen <= levels;) {
        Host::RunFrame();
        const std::string key = TipKey();
        if (key.empty() || !EventSystem::IsEnabled() || Game::LevelController::IsPaused()) {
            ++wait;
            continue;
        }
        wait = 0;
        RunSeconds(0.7);
        if (key != last) {
            Shot(key);
            if (key == "#tutorial_1_1" || key == "#tutorial_2_1")
                ++levelsSeen;
            last = key;
        }
        if (levelsSeen > levels || !Answer())
            break;
    }
    return shots > 0;
}

bool FirstTipHasTheHand() {
    for (int frame = 0; frame < 60 * 30 && TipKey().empty(); ++frame)
        Host::RunFrame();
    RunSeconds(0.7);
    Game::TutorialPanel* panel = Panel();
    return TipKey() == "#tutorial_1_1" && panel->hand->Object().ActiveInHierarchy();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tutorial_shot OUTPUT_FOLDER LANGUAGE\n");
        return 2;
    }
    folder = argv[1];
    std::filesystem::create_directories(folder);
    backend = SmokeWindow::Open({});
    if (!backend)
        return 1;
    Host::SetTargetFrameRate(60);
    SystemInfo::Facts facts = SystemInfo::Current();
    facts.languageCode = argv[2];
    SystemInfo::Set(facts);
    // A new player on every run.
    SmokeWindow::OpenNewPlayerStore();
    Game::MainScene::Load(true);
    const bool firstTip = FirstTipHasTheHand();
    if (!firstTip)
        std::fprintf(stderr, "level 1 showed no tip with the hand\n");
    const bool followed = firstTip && FollowTips(2);
    SmokeWindow::Close(backend);
    KeyValueStore::Close();
    return firstTip && followed && allWritten ? 0 : 1;
}

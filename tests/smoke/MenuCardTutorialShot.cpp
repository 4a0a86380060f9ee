// The main-menu and special-card tutorials in the real game, in a window under a virtual X server:
// after the first level the player stands in the menu at level 4, where the hand points at the
// level button, then at the bank tutorial's level, where the arrow points at the bank tab, and
// then plays the first level with a lock card face up, whose tip shows over the lock and key
// cards. Each is written as a PNG into the given folder; the run fails unless the hand, the arrow
// with its tip and the lock card's tip show, and the tab's tap opens the bank.

#include <cstdio>
#include <filesystem>
#include <string>

#include "SmokeWindow.h"
#include "engine/app/Host.h"
#include "engine/app/InputEvent.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/EventSystem.h"
#include "libs/lang/LangText.h"
#include "libs/tav/Panel.h"
#include "scripts/app/MainScene.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/tutorial/Tutorial.h"
#include "scripts/tutorial/TutorialManager.h"
#include "scripts/tutorial/ui/TipComponent.h"
#include "scripts/tutorial/ui/TutorialPanel.h"
#include "scripts/tutorial/ui/TutorialTapHand.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MainMenuShowParam.h"

namespace {

using namespace Engine;

std::unique_ptr<SdlBackend> backend;
std::filesystem::path folder;

Game::TutorialPanel* Panel() {
    return dynamic_cast<Game::TutorialPanel*>(Game::UI::LevelTutorialPanel.behaviour.Get());
}

// The first shipped level with a lock card face up at its start.
constexpr std::int32_t LockLevel = 15;

std::string TipKey() {
    Game::TutorialPanel* panel = Panel();
    if (!panel || !panel->tip || !panel->tip->Object().ActiveInHierarchy() || !panel->tip->MainText->Key())
        return {};
    return panel->tip->MainText->Key()->id;
}

bool Shown(const Component* widget) {
    return widget && widget->Object().ActiveInHierarchy();
}

// The menu entered anew at this current level, everything else closed.
void EnterMenuAt(std::int32_t level) {
    for (Tav::Panel* panel : Game::UI::All()) {
        if (panel->isShow)
            panel->Close();
    }
    SmokeWindow::RunSeconds(0.5);
    Game::Profile::levels->data->currentLevel = level;
    Game::UI::MainMenuPanel.Show({Game::MainMenuShowParam{}});
}

// A tap in the middle of the object, as a player's.
bool TapOn(const char* path) {
    GameObject* object = Scene::Find(path);
    if (!object)
        return false;
    const auto corners = object->Transform().WorldCorners();
    const Vector2 point = (corners[0] + corners[2]) * 0.5f;
    EventSystem::Handle(InputEvent::PointerMove(point));
    EventSystem::Handle(InputEvent::PointerDown(point));
    Host::RunFrame();
    EventSystem::Handle(InputEvent::PointerUp(point));
    return true;
}

bool Shot(const char* name) {
    return SmokeWindow::Screenshot(*backend, folder / name);
}

bool Run() {
    if (!SmokeWindow::RunUntil(
            [] { return Game::Application::isStarted && Game::LevelController::IsLevelPlaying(); }, 30))
        return false;
    Game::LevelController::FinishLevel();
    // The first level's tutorial is left with its level: its pending step must not go on later.
    for (const auto& tutorial : Game::TutorialManager::Tutorials())
        tutorial->Clear();

    EnterMenuAt(4);
    if (!SmokeWindow::RunUntil([] { return Panel() && Shown(Panel()->hand.Get()); }, 10)) {
        std::fprintf(stderr, "level 4's menu showed no hand\n");
        return false;
    }
    SmokeWindow::RunSeconds(0.7);
    const bool hand = Shot("level_button_hand.png");

    EnterMenuAt(Game::Cfg::bank->tutorialLevel);
    if (!SmokeWindow::RunUntil(
            [] { return Panel() && Shown(Panel()->arrow.Get()) && Shown(Panel()->tip.Get()); }, 10)) {
        std::fprintf(stderr, "the bank level's menu showed no arrow with its tip\n");
        return false;
    }
    SmokeWindow::RunSeconds(0.7);
    const bool arrow = Shot("bank_arrow.png");
    if (!TapOn("Panels/FrontCanvas/MainMenuPanel/BottomMenu/BankTab") ||
        !SmokeWindow::RunUntil([] { return Game::UI::BankPanel.isShow; }, 5)) {
        std::fprintf(stderr, "the bank tab's tap opened no bank\n");
        return false;
    }

    EnterMenuAt(LockLevel);
    Game::LevelController::TryPlayLevel(LockLevel);
    Game::UI::MainMenuPanel.Close();
    if (!SmokeWindow::RunUntil([] { return TipKey() == "#tutorial_card_lock"; }, 10)) {
        std::fprintf(stderr, "level %d showed no lock card tip\n", LockLevel);
        return false;
    }
    SmokeWindow::RunSeconds(0.7);
    const bool lock = Shot("card_lock_tip.png");
    return hand && arrow && lock;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: menu_card_tutorial_shot OUTPUT_FOLDER\n");
        return 2;
    }
    folder = argv[1];
    std::filesystem::create_directories(folder);
    backend = SmokeWindow::Open({});
    if (!backend)
        return 1;
    Host::SetTargetFrameRate(60);
    SmokeWindow::OpenNewPlayerStore();
    Game::MainScene::Load(true);
    const bool ok = Run();
    SmokeWindow::Close(backend);
    KeyValueStore::Close();
    return ok ? 0 : 1;
}

#include "scripts/app/Startup.h"

#include "engine/app/Clock.h"
#include "engine/storage/KeyValueStore.h"
#include "libs/net/InternetChecker.h"
#include "scripts/analytics/AttController.h"
#include "scripts/analytics/DevToDevController.h"
#include "scripts/analytics/SingularController.h"
#include "scripts/core/Application.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/stats/VardixStats.h"
#include "scripts/stats/VisitStatEvent.h"
#include "scripts/tutorial/TutorialManager.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MainMenuShowParam.h"

namespace Game {

// Runs after Application::Start, which is made first on the same object: the frame loop, vsync,
// the one-second ticker and the frame rate are set by then.
void Startup::Start() {
    AttController::Init();
    SingularController::Init(&Object());
    DevToDevController::Init();
    Application::isFirstSession = !Engine::KeyValueStore::HasKey("tutorial");
    Profile::LoadSettings();
    VardixGames::Net::InternetChecker::Init();
    if (!initializeLevels.IsEmpty())
        initializeLevels();
    TutorialManager::Init();
    if (!openEditor.IsEmpty()) {
        openEditor();
        return;
    }
    UI::PreloaderPanel.Show({});
    UI::PreloaderPanel.onClosed.Once(Engine::Action::Bind(this, &Startup::StartGame));
}

void Startup::StartGame() {
    Application::isStarted = true;
    Profile::events->InitCalendar();
    VisitStatEvent visit;
    visit.ReadThisDevice();
    VardixStats::Send(visit);

    std::int32_t level = Profile::levels->CurrentLevel();
    if (level >= 1 && level <= 3 && !tryPlayLevel.IsEmpty() && tryPlayLevel(level))
        return;
    UI::MainMenuPanel.Show({MainMenuShowParam{0, false}});
}

void Startup::ToggleDebug() {
    Profile::settings->ToggleDebug();
}

Engine::DateTime Startup::GetTime() {
    return Profile::events ? Profile::events->GetTime() : Engine::Clock::UtcNow();
}

}  // namespace Game

// Opens a window with the HUD on a test screen for a player who has just spent a life, writes a
// screenshot of it, then credits coins and a hammer, shows them with the items-received panel and
// writes a second screenshot while the coins fly into their counter.
//   hud_smoke HUD.png FLIGHT.png

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "SmokeWindow.h"
#include "engine/anim/Tweens.h"
#include "engine/app/Host.h"
#include "engine/app/SdlBackend.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CornerGradient.h"
#include "engine/ui/Image.h"
#include "libs/calendar/CalendarData.h"
#include "libs/lang/Lang.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/scheme/ProfileData.h"
#include "scripts/stats/BalanceChangeSource.h"
#include "scripts/ui/PanelsRoot.h"
#include "scripts/ui/Screens.h"
#include "scripts/ui/menu/GoodsReceivingPanel.h"
#include "scripts/ui/menu/HudBehaviour.h"

namespace {

using namespace Engine;

void LoadPlayer(const std::filesystem::path& store) {
    std::filesystem::remove(store);
    KeyValueStore::Open(store);
    Scheme::ProfileData& profile = Game::Cfg::profile.emplace();
    profile.startCoins = 1250;
    profile.livesLimit = 5;
    profile.lifeRecoverySeconds = 1800;
    Game::Cfg::calendar.emplace();
    Game::Profile::LoadSettings();
    Game::Profile::LoadLocal();
    VardixGames::Lang::Lang::RegisterDefaultParsers();
    VardixGames::Lang::Lang::LoadLanguage("en");
}

void BuildScreen() {
    Game::Screens::Register();
    Game::GoodsReceivingPanel::Install();
    GameObject::Create("Application")->AddComponent<Game::Application>();
    Game::PanelsRoot::Build();
    GameObject* screen = GameObject::Create("TestScreen");
    screen->AddComponent<Canvas>();
    auto* scaler = screen->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);
    GameObject* background = GameObject::Create("Background", screen);
    background->Transform().SetAnchors({0, 0}, {1, 1});
    background->Transform().SetSizeDelta({0, 0});
    background->AddComponent<Image>()->SetGradient(
        CornerGradient::Vertical(Color::FromRgb(0x1B1F5C), Color::FromRgb(0x3B3F9E)));
    Game::HudBehaviour::Build(screen, true);
}

// Runs frames until `seconds` have passed, then one more with a screenshot; false if none was written.
bool ShootAfter(SdlBackend& backend, Uint32 seconds, const char* path) {
    const Uint32 start = SDL_GetTicks();
    while (SDL_GetTicks() - start < seconds)
        Host::RunFrame();
    backend.RequestScreenshot(path);
    Host::RunFrame();
    const bool written = backend.LastScreenshotResult() == std::optional<bool>(true);
    if (!written)
        std::fprintf(stderr, "no screenshot at %s\n", path);
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: hud_smoke HUD.png FLIGHT.png\n");
        return 2;
    }
    auto backend = SmokeWindow::Open(SdlBackend::Options{});
    if (!backend)
        return 1;
    Tweens::Install();
    AudioDevice::UseBackend(std::make_unique<NullAudioBackend>());
    LoadPlayer(std::filesystem::temp_directory_path() / "hud_smoke.db");
    BuildScreen();
    Game::Profile::items->StartLifeRecovery();
    Game::Profile::items->SpendLife();

    bool ok = ShootAfter(*backend, 1200, argv[1]);
    Game::GoodsReceivingPanel::Items items;
    items[Game::ProfileItems::Coins] = 500;
    items[Game::ProfileItems::BoosterHammer] = 1;
    for (const auto& [id, amount] : items)
        Game::Profile::items->AccrueItem(id, amount, Game::BalanceChangeSource::Named("smoke"));
    Game::GoodsReceivingPanel::Show(items);
    // Half way along the flight, which starts a second after the show.
    ok = ShootAfter(*backend, 1600, argv[2]) && ok;

    RenderSystem::Uninstall();
    Tweens::Reset();
    Scene::Reset();
    Game::Profile::Unload();
    KeyValueStore::Close();
    Host::SetBackend(nullptr);
    backend.reset();
    return ok ? 0 : 1;
}

#include "tests/support/game/GameFixture.h"

#include <gtest/gtest.h>

#include "engine/res/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "libs/ab/AB.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/Stats.h"
#include "libs/core/Ticker.h"
#include "libs/devices/DeviceInfo.h"
#include "libs/lang/Lang.h"
#include "libs/net/InternetChecker.h"
#include "libs/tav/PanelManager.h"
#include "scripts/ads/AppLovin.h"
#include "scripts/app/MainScene.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/firebase/FirebaseManager.h"
#include "scripts/notifications/GameNotifications.h"
#include "scripts/profile/Profile.h"
#include "scripts/stats/VardixStats.h"
#include "scripts/ui/UI.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "sdk/firebase/SimulatedFirebase.h"
#include "tests/engine/ui/support/UiFrameSetup.h"

namespace TestSupport {

GameFixture::GameFixture(std::filesystem::path storeFile) : storeFile_(std::move(storeFile)) {
    UseUiInFrameDriver();
}

GameFixture::~GameFixture() {
    driver_.reset();
    ForgetEverything();
    Engine::KeyValueStore::Close();
}

void GameFixture::ForgetEverything() {
    VardixGames::Core::DelayedCall::Reset();
    VardixGames::Core::Ticker::Reset();
    VardixGames::Core::Stats::Reset();
    Game::VardixStats::Reset();
    Game::UI::Reset();
    Engine::Resources::Reset();
    Game::Profile::Unload();
    Game::Cfg::Reset();
    Game::AppLovin::Reset();
    Game::FirebaseManager::Reset();
    VardixGames::AB::AB::Reset();
    Game::GameNotifications::Reset();
    Game::Application::isStarted = false;
    VardixGames::Lang::Lang::Reset();
    VardixGames::Net::InternetChecker::Reset();
    VardixGames::Devices::DeviceInfo::Reset();
    Sdk::SimulatedAdNetwork::Shared().Reset();
    Sdk::SimulatedFirebase::Shared().Reset();
}

void GameFixture::Boot() {
    driver_.reset();
    ForgetEverything();
    driver_.emplace();  // a fresh game, so the store opens after it
    ASSERT_TRUE(Engine::KeyValueStore::Open(storeFile_));
    Game::MainScene::Load(false);
}

void GameFixture::LoadSceneAgain() {
    driver_.emplace();
    Game::UI::Reset();
    Game::MainScene::Load(false);
}

bool GameFixture::StepUntilStarted(int maxFrames) {
    return driver_->StepUntil([] { return Game::Application::isStarted; }, maxFrames);
}

bool GameFixture::CloseMenuPopups() {
    for (int popup = 0; popup < 20; ++popup) {
        Tav::Panel* top = Tav::PanelManager::GetTopPanel();
        if (!top || top == &Game::UI::MainMenuPanel)
            break;
        top->Close();
        driver_->StepFrames(20);
    }
    return Tav::PanelManager::GetTopPanel() == &Game::UI::MainMenuPanel;
}

}  // namespace TestSupport

#include "tests/support/FreshGame.h"

#include "engine/anim/Tweens.h"
#include "engine/app/Clock.h"
#include "engine/app/Host.h"
#include "engine/app/Input.h"
#include "engine/app/SystemInfo.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Random.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/os/Clipboard.h"
#include "engine/os/UrlOpener.h"
#include "engine/render/RenderSystem.h"
#include "engine/res/Resources.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/UISystem.h"
#include "libs/ab/AB.h"
#include "libs/admin/Admin.h"
#include "libs/admin/Logs.h"
#include "libs/calendar/Calendar.h"
#include "libs/core/AssetsUtils.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/Singleton.h"
#include "libs/core/Stats.h"
#include "libs/core/Ticker.h"
#include "libs/core/Uuid7.h"
#include "libs/devices/DeviceBridge.h"
#include "libs/devices/DeviceInfo.h"
#include "libs/devices/PlatformUtils.h"
#include "libs/iap/IAP.h"
#include "libs/json/RemoteConfigSource.h"
#include "libs/lang/Lang.h"
#include "libs/net/InternetChecker.h"
#include "libs/net/Server.h"
#include "libs/tav/ImageCache.h"
#include "libs/tav/PanelManager.h"
#include "libs/tav/Timeline.h"
#include "libs/yookassa/YookassaForm.h"
#include "scripts/ads/AdsController.h"
#include "scripts/ads/AdsPauseBehaviour.h"
#include "scripts/ads/AppLovin.h"
#include "scripts/ads/AppLovinBannerController.h"
#include "scripts/analytics/SingularController.h"
#include "scripts/app/Startup.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/core/Flags.h"
#include "scripts/debug/DebugTools.h"
#include "scripts/feature/marathon/Marathon.h"
#include "scripts/feature/marathon/bots/BotSettings.h"
#include "scripts/feature/wheel/WheelManager.h"
#include "scripts/firebase/FirebaseManager.h"
#include "scripts/iap/IAPManager.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/LevelGenerator.h"
#include "scripts/level/leveleditor/LevelEditorController.h"
#include "scripts/notifications/GameNotifications.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/scheme/SchemeContext.h"
#include "scripts/stats/VardixStats.h"
#include "scripts/tutorial/TutorialManager.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/chapter/ChapterBackgrounds.h"
#include "scripts/ui/level/boosters/RandomizerBoosterBehaviour.h"
#include "scripts/ui/menu/MainMenuPanel.h"
#include "sdk/ads/Ads.h"
#include "sdk/att/Att.h"
#include "sdk/devtodev/DevToDev.h"
#include "sdk/firebase/FirebaseService.h"
#include "sdk/notifications/Notifications.h"
#include "sdk/overlay/WindowOverlays.h"
#include "sdk/review/Review.h"
#include "sdk/singular/Singular.h"
#include "sdk/store/PlatformStore.h"
#include "sdk/webview/WebViews.h"

namespace TestSupport {

namespace {

// The scene goes first, while everything its objects may still reach is alive.
void ResetEngine() {
    Engine::Scene::Reset();
    Engine::Tweens::Reset();
    Engine::Routines::Reset();
    Engine::RenderSystem::Uninstall();
    Engine::Host::Reset();
    Engine::Clock::Reset();
    Engine::Random::Reset();
    Engine::Input::Reset();
    Engine::SystemInfo::Reset();
    Engine::UISystem::Reset();
    Engine::Sprites::Reset();
    Engine::Resources::Reset();
    Engine::AudioMixer::Reset();
    Engine::AudioDevice::Reset();
    Engine::HttpClient::Shutdown();
    Engine::HttpClient::SetCaFile({});
    Engine::Reachability::SetProbe({});
    Engine::UrlOpener::Reset();
    Engine::Clipboard::Reset();
    Engine::KeyValueStore::Reset();
}

// Back to the shared stand-in, itself as new.
template <typename Slot, typename StandIn>
void ResetService() {
    Slot::Use(nullptr);
    StandIn::Shared().Reset();
}

void ResetSdk() {
    Sdk::WindowOverlays::Uninstall();
    ResetService<Sdk::Ads, Sdk::SimulatedAdNetwork>();
    ResetService<Sdk::Att, Sdk::SimulatedTrackingAuthorization>();
    ResetService<Sdk::DevToDev, Sdk::SimulatedDevToDev>();
    ResetService<Sdk::FirebaseService, Sdk::SimulatedFirebase>();
    ResetService<Sdk::Notifications, Sdk::SimulatedNotifications>();
    ResetService<Sdk::Review, Sdk::SimulatedReviewFlow>();
    ResetService<Sdk::Singular, Sdk::SimulatedSingular>();
    ResetService<Sdk::PlatformStore, Sdk::SimulatedStore>();
    Sdk::WebViews::SetMaker({});
}

void ResetLibs() {
    VardixGames::Core::DelayedCall::Reset();
    VardixGames::Core::Ticker::Reset();
    VardixGames::Core::Stats::Reset();
    VardixGames::Core::Uuid7::Reset();
    VardixGames::Admin::Logs::Reset();
    VardixGames::Admin::Admin::Reset();
    Core::Singletons::ResetAll();
    VardixGames::Core::AssetsUtils::Reset();
    VardixGames::Devices::DeviceBridge::SetCurrent(nullptr);
    VardixGames::Devices::DeviceInfo::Reset();
    VardixGames::Core::PlatformUtils::Reset();
    VardixGames::IAP::IAP::Reset();
    Yookassa::YookassaForm::Reset();
    VardixGames::Json::RemoteConfigSource::Reset();
    VardixGames::Lang::Lang::Reset();
    VardixGames::Net::InternetChecker::Reset();
    VardixGames::Net::Server::SetDefault(nullptr);
    QuorvelUI::Calendar::Calendar::Reset();
    Tav::PanelManager::Reset();
    Tav::ImageCache::Reset();
    Tav::Timeline::ResetDefault();
}

void ResetScripts() {
    Game::UI::Reset();
    Game::Cfg::Reset();
    Game::Flags::Reset();
    Scheme::SchemeContext::Reset();
    Game::Profile::Unload();
    Game::ProfileItems::isLevelPlaying = {};
    Game::ProfileSettings::reloadLevels = {};
    Game::ProfileSettings::reapplyTests = {};
    Game::ProfileEvents::checkMarathon = {};
    Game::ProfilePiggyBank::showBoughtCoins = {};
    Game::VardixStats::Reset();
    Game::AppLovin::Reset();
    Game::AppLovinBannerController::Reset();
    Game::AdsController::Reset();
    Game::AdsPauseBehaviour::Reset();
    Game::LevelController::Reset();
    Game::LevelGenerator::Reset();
    Game::InputBoardBehaviour::Reset();
    Game::RandomizerBoosterBehaviour::Reset();
    Game::ExtraDeckBehaviour::Reset();
    VardixGames::AB::AB::Reset();
    Game::GameNotifications::Reset();
    Game::ChapterBackgrounds::Reset();
    Game::TutorialManager::Reset();
    Game::Marathon::Reset();
    Game::BotSettings::Reset();
    Game::MainMenuPanel::showDueWheel = {};
    Game::MainMenuPanel::addWheelButton = {};
    Game::WheelManager::onStateChanged.RemoveAll();
    Game::FirebaseManager::Reset();
    Game::IAPManager::Reset();
    // Hooks the main scene installs go back to their defaults.
    Game::MainMenuPanel::featureButtonBuilders.clear();
    // Tests run the development build, tools included.
    Game::DebugTools::Install();
    Game::Startup::initializeLevels = {};
    Game::Startup::tryPlayLevel = {};
    Game::Startup::openEditor = {};
    Game::LevelEditorController::Reset();
    Game::Application::onPause = {};
    Game::Application::onResume = {};
    Game::Application::onLeaveForLink = {};
    Game::Application::isEditor = false;
    Game::Application::isStarted = false;
    Game::SingularController::Sdk.Reset();
}

}  // namespace

void FreshGame::Reset() {
    ResetEngine();
    ResetSdk();
    ResetLibs();
    ResetScripts();
}

}  // namespace TestSupport

#include "scripts/app/MainScene.h"
#include "scripts/ads/AdsPauseBehaviour.h"
#include "scripts/ui/yookassa/YookassaBrowserGui.h"

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "scripts/app/PreloaderPanel.h"
#include "scripts/app/Startup.h"
#include "scripts/audio/SoundCfg.h"
#include "scripts/audio/SoundController.h"
#include "scripts/core/Application.h"
#include "scripts/core/DevTools.h"
#include "scripts/feature/adventure/AdventurePanel.h"
#include "scripts/feature/adventure/ChapterLevelsPanel.h"
#include "scripts/feature/glossary/GlossaryManager.h"
#include "scripts/feature/glossary/GlossaryPanel.h"
#include "scripts/feature/marathon/Marathon.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/notifications/GameNotifications.h"
#include "scripts/tutorial/TutorialManager.h"
#include "scripts/tutorial/tutorials/TutorialKinds.h"
#include "scripts/tutorial/ui/TutorialPanel.h"
#include "scripts/ui/PanelsRoot.h"
#include "scripts/ui/Screens.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/bank/AdsOfferButton.h"
#include "scripts/ui/bank/BankScreens.h"
#include "scripts/ui/level/BuyCardsOptionsPanel.h"
#include "scripts/ui/level/BuyCardsPanel.h"
#include "scripts/ui/level/LevelPanel.h"
#include "scripts/ui/level/boosters/UseBoosterPanel.h"
#include "scripts/ui/level/panels/LevelScreens.h"
#include "scripts/ui/marathon/MarathonScreens.h"
#include "scripts/ui/menu/DailyGiftPanel.h"
#include "scripts/ui/menu/GoodsReceivingPanel.h"
#include "scripts/ui/menu/LanguagePanel.h"
#include "scripts/ui/menu/MainMenuPanel.h"
#include "scripts/ui/menu/MessagePanel.h"
#include "scripts/ui/menu/PiggyPanel.h"
#include "scripts/ui/menu/PrivacyPanel.h"
#include "scripts/ui/menu/ProfileAvatarPanel.h"
#include "scripts/ui/menu/ProfilePanel.h"
#include "scripts/ui/menu/RewardGiftPanel.h"
#include "scripts/ui/menu/SettingsPanel.h"
#include "scripts/ui/rateus/RateUsPanelBehaviour.h"
#include "scripts/ui/tripleoffer/TripleOfferButton.h"
#include "scripts/ui/tripleoffer/TripleOfferScreens.h"
#include "scripts/ui/wheel/WheelScreens.h"
#include "sdk/overlay/WindowOverlays.h"

namespace Game {

Engine::GameObject* MainScene::Load(bool windowed) {
    Marathon::Install();
    Screens::Register();
    Engine::Resources::RegisterBuilder(UI::MessagePanel.resourcePath,
                                       Engine::Resources::Builder(&MessagePanel::Build));
    Engine::Resources::RegisterBuilder(UI::MainMenuPanel.resourcePath,
                                       Engine::Resources::Builder(&MainMenuPanel::Build));
    Engine::Resources::RegisterBuilder(UI::SettingsPanel.resourcePath,
                                       Engine::Resources::Builder(&SettingsPanel::Build));
    Engine::Resources::RegisterBuilder(UI::LanguagePanel.resourcePath,
                                       Engine::Resources::Builder(&LanguagePanel::Build));
    Engine::Resources::RegisterBuilder(UI::RatePanel.resourcePath,
                                       Engine::Resources::Builder(&RateUs::RateUsPanelBehaviour::Build));
    Engine::Resources::RegisterBuilder(UI::PrivacyPanel.resourcePath,
                                       Engine::Resources::Builder(&PrivacyPanel::Build));
    Engine::Resources::RegisterBuilder(UI::ProfilePanel.resourcePath,
                                       Engine::Resources::Builder(&ProfilePanel::Build));
    Engine::Resources::RegisterBuilder(UI::ProfileAvatarPanel.resourcePath,
                                       Engine::Resources::Builder(&ProfileAvatarPanel::Build));
    GoodsReceivingPanel::Install();
    MarathonScreens::Register();
    WheelScreens::Install();
    DailyGiftPanel::Register();
    RewardGiftPanel::Register();
    PiggyPanel::Register();
    Engine::Resources::RegisterBuilder(UI::PreloaderPanel.resourcePath,
                                       Engine::Resources::Builder(&PreloaderPanel::Build));
    LevelPanel::Register();
    BuyCardsPanel::Register();
    BuyCardsOptionsPanel::Register();
    UseBoosterPanel::Register();
    GlossaryPanel::Register();
    Feature::Adventure::AdventurePanel::Register();
    ::Feature::Adventure::ChapterLevelsPanel::Register();
    TutorialPanel::Register();
    Bank::BankScreens::Register();
    YookassaBrowserGui::Register();
    TripleOfferScreens::Register();
    MainMenuPanel::featureButtonBuilders = {&TripleOfferButton::Build, &AdsOfferButton::Build};

    // Level play lies above the start-up's services, which reach it through their hooks.
    Startup::initializeLevels = [] { LevelsManager::Instance().Initialize(); };
    Startup::tryPlayLevel = &LevelController::TryPlayLevel;
    TutorialManager::kinds = &TutorialKinds::Make;
    LevelScreens::Register();
    Application::onPause = &GameNotifications::OnAppPause;
    Application::onResume = &GameNotifications::OnAppResume;
    Feature::ExplanatoryDictionary::GlossaryManager::Instance().Initialize();

    Engine::GameObject* main = Engine::GameObject::Create("Application");
    Engine::Scene::DontDestroyOnLoad(main);
    main->AddComponent<Application>()->sounds = SoundCfg::Load();
    main->AddComponent<VardixGames::UI::SoundController>();
    main->AddComponent<Startup>();
    main->AddComponent<AdsPauseBehaviour>();
    PanelsRoot::Build();
    DevTools::AddToScene();
    if (windowed)
        Sdk::WindowOverlays::Install();
    return main;
}

}  // namespace Game

#include "tests/scripts/ui/menu/MenuScene.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/res/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "libs/calendar/CalendarData.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/Ticker.h"
#include "libs/iap/IAP.h"
#include "libs/lang/Lang.h"
#include "scripts/audio/SoundController.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/Profile.h"
#include "scripts/scheme/ProfileData.h"
#include "scripts/scheme/SchemeContext.h"
#include "scripts/ui/PanelsRoot.h"
#include "scripts/ui/Screens.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MessagePanel.h"
#include "sdk/store/SimulatedStore.h"
#include "tests/engine/ui/support/UiFrameSetup.h"

namespace Game::Testing {

namespace {

void ResetGame() {
    VardixGames::Core::DelayedCall::Reset();
    VardixGames::Core::Ticker::Reset();
    UI::Reset();
    Engine::Resources::Reset();
    Profile::Unload();
    Cfg::Reset();
    Scheme::SchemeContext::Reset();
    VardixGames::Lang::Lang::Reset();
}

std::shared_ptr<Engine::AudioClip> RecordedClip(const char* name) {
    return std::make_shared<Engine::AudioClip>(name, Engine::AudioDevice::Recorder(),
                                               std::make_shared<bool>(true));
}

}  // namespace

MenuSceneTest::MenuSceneTest()
    : uiHooked_((TestSupport::UseUiInFrameDriver(), true)), storeFile(folder.StoreFile()) {
    ResetGame();
    EXPECT_TRUE(Engine::KeyValueStore::Open(storeFile));
    Scheme::ProfileData& profile = Cfg::profile.emplace();
    profile.startCoins = 500;
    profile.livesLimit = 5;
    profile.lifeRecoverySeconds = 1800;
    Cfg::calendar.emplace();
    Profile::LoadSettings();
    Profile::LoadLocal();

    Engine::AudioDevice::UseBackend(std::make_unique<Engine::NullAudioBackend>());
    Screens::Register();
    Engine::Resources::RegisterBuilder(UI::MessagePanel.resourcePath,
                                       Engine::Resources::Builder(&MessagePanel::Build));
    VardixGames::Lang::Lang::RegisterDefaultParsers();
    VardixGames::Lang::Lang::LoadLanguage("en");
    Engine::GameObject* main = Engine::GameObject::Create("Application");
    app = main->AddComponent<Application>();
    main->AddComponent<VardixGames::UI::SoundController>();
    app->sounds.tapBtn.clip = RecordedClip("tapBtn");
    app->sounds.starProgress.clip = RecordedClip("starProgress");
    app->sounds.starFly.clip = RecordedClip("starFly");
    app->sounds.boxOpen.clip = RecordedClip("boxOpen");
    app->sounds.windowOpen.clip = RecordedClip("windowOpen");
    app->sounds.useTip.clip = RecordedClip("useTip");
    PanelsRoot::Build();

    screen = Engine::GameObject::Create("TestScreen");
    screen->AddComponent<Engine::Canvas>();
    auto* scaler = screen->AddComponent<Engine::CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);
    driver.StepFrame();
}

MenuSceneTest::~MenuSceneTest() {
    ResetGame();
    Engine::KeyValueStore::Close();
    Engine::AudioDevice::Reset();
}

std::size_t MenuSceneTest::Plays(const std::string& clip) {
    std::size_t count = 0;
    for (const auto& play : Engine::AudioDevice::Recorder()->Plays())
        count += play.clip == clip ? 1 : 0;
    return count;
}

Scheme::ChapterData MenuSceneTest::Chapter(std::int32_t id, std::int32_t first, std::int32_t last) {
    Scheme::ChapterData chapter;
    chapter.chapterId = id;
    chapter.levels.emplace();
    for (std::int32_t level = first; level <= last; ++level)
        chapter.levels->emplace_back().level = level;
    return chapter;
}

void MenuSceneTest::InitialiseStore() {
    Sdk::SimulatedStore& store = Sdk::SimulatedStore::Shared();
    store.Configure({true, "http://127.0.0.1:8080/", "com.example.words", "", folder.Path() / "store"});
    store.SetCatalogue(Sdk::StoreCatalogue({{"coins_100", 0.99, "USD", "", "Coins", "", true}}));
    // Through the purchase module, as the game starts it.
    VardixGames::IAP::IAP::AddProduct("coins", "coins_100", Sdk::ProductType::Consumable);
    VardixGames::IAP::IAP::Init({}, {}, nullptr);
    driver.StepFrames(3);
    ASSERT_TRUE(VardixGames::IAP::IAP::IsStoreInited());
}

}  // namespace Game::Testing

/*
 * Builds a running game around a marathon screen test and gives the tests their helpers. The
 * constructor goes from storage and clock to configs, profile and marathon, then registers the
 * panel builders and the language, and last creates the application object, the panel canvases and
 * a canvas for loose widgets. Tests then steer it through the events check, the clock and the
 * player's score, and read back objects, texts, coins and recorded sounds. The destructor resets
 * the game before it closes the store and the audio device.
 */
#include "tests/scripts/ui/marathon/MarathonScreenTest.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/res/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "libs/calendar/CalendarData.h"
#include "libs/json/JsonUtils.h"
#include "libs/lang/Lang.h"
#include "scripts/audio/SoundController.h"
#include "scripts/core/Cfg.h"
#include "scripts/feature/marathon/Marathon.h"
#include "scripts/feature/marathon/bots/BotSettings.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfileMarathon.h"
#include "scripts/scheme/MarathonConfigData.h"
#include "scripts/scheme/ProfileData.h"
#include "scripts/ui/PanelsRoot.h"
#include "scripts/ui/Screens.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/marathon/MarathonScreens.h"
#include "scripts/ui/menu/GoodsReceivingPanel.h"
#include "scripts/ui/menu/MessagePanel.h"
#include "tests/engine/ui/support/UiFrameSetup.h"
#include "tests/support/FreshGame.h"

namespace Game::Testing {

namespace {

std::shared_ptr<Engine::AudioClip> RecordedClip(const char* name) {
    return std::make_shared<Engine::AudioClip>(name, Engine::AudioDevice::Recorder(),
                                               std::make_shared<bool>(true));
}

// The coins grow with the index: Prizes(4) gives 100, 200, 300 and 400.
std::vector<Scheme::MarathonGiftData> Prizes(int count) {
    std::vector<Scheme::MarathonGiftData> prizes(count);
    for (int i = 0; i < count; ++i)
        prizes[i].items = std::vector<Scheme::MarathonGiftItemData>{{"coins", (i + 1) * 100}};
    return prizes;
}

BotSettings LineSettings() {
    BotSettings settings;
    settings.marathonCurves = {Engine::Curve::Linear(0, 0, 1, 1)};
    settings.timeCurves = {Engine::Curve::Linear(0, 0, 1, 1)};
    // Eight names in each language are enough for the five opponents that a bucket of 6 leaves
    // beside the player.
    for (int i = 0; i < 8; ++i) {
        settings.namesEn.push_back("bot" + std::to_string(i));
        settings.namesRu.push_back("бот" + std::to_string(i));
    }
    return settings;
}

}  // namespace

// The comma expression runs the UI hook and then yields true. uiHooked_ is declared before driver,
// and members are initialised in declaration order, so the hook is in place when the driver is
// constructed.
MarathonScreenTest::MarathonScreenTest() : uiHooked_((TestSupport::UseUiInFrameDriver(), true)) {
    EXPECT_TRUE(Engine::KeyValueStore::Open(folder.StoreFile()));
    // One hour into the weekly range below, which opens on Monday at 00:00 and lasts until
    // 2024-01-08 00:00.
    driver.Clock().SetUtcNow(Engine::DateTime(2024, 1, 1, 1, 0, 0, Engine::DateTimeKind::Utc));
    Scheme::ProfileData& profile = Cfg::profile.emplace();
    profile.startCoins = 500;
    profile.livesLimit = 5;
    profile.lifeRecoverySeconds = 1800;
    profile.ratingScoreStep = 10;
    Cfg::calendar = VardixGames::Json::JsonUtils::FromJsonString<Scheme::CalendarData>(
        R"({"events":[{"id":"weekly","type":"marathon","ranges":[{"repeat":"mon 00:00","duration":"7d"}]}]})");
    Scheme::MarathonConfigData& marathon = Cfg::marathon.emplace();
    marathon.bucketSize = 6;
    // Equal bounds leave no spread between minK and maxK, which helps the tests to expect fixed
    // opponent scores.
    marathon.minK = marathon.maxK = 1.2f;
    marathon.prizes = Prizes(4);
    BotSettings::Set(LineSettings());
    Profile::LoadSettings();
    Profile::LoadLocal();
    // Written after the load, so that loading the profile does not replace it.
    Profile::levels->data->currentLevel = 30;
    Profile::events->InitCalendar();
    Marathon::Install();

    Engine::AudioDevice::UseBackend(std::make_unique<Engine::NullAudioBackend>());
    Screens::Register();
    Engine::Resources::RegisterBuilder(UI::MessagePanel.resourcePath,
                                       Engine::Resources::Builder(&MessagePanel::Build));
    GoodsReceivingPanel::Install();
    MarathonScreens::Register();
    VardixGames::Lang::Lang::RegisterDefaultParsers();
    VardixGames::Lang::Lang::LoadLanguage("en");
    Engine::GameObject* main = Engine::GameObject::Create("Application");
    app = main->AddComponent<Application>();
    main->AddComponent<VardixGames::UI::SoundController>();
    // Plays() finds sounds by these clip names, so they must match what the tests pass to it.
    app->sounds.tapBtn.clip = RecordedClip("tapBtn");
    app->sounds.windowOpen.clip = RecordedClip("windowOpen");
    PanelsRoot::Build();

    screen = Engine::GameObject::Create("TestScreen");
    screen->AddComponent<Engine::Canvas>();
    auto* scaler = screen->AddComponent<Engine::CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);
    // This frame runs before the constructor of a derived fixture and before the test body.
    driver.StepFrame();
}

MarathonScreenTest::~MarathonScreenTest() {
    // The game is reset while the store and the audio device are still up. The members go after
    // this body, driver first and then folder, so the store is closed before its folder object is
    // destroyed.
    TestSupport::FreshGame::Reset();
    Engine::KeyValueStore::Close();
    Engine::AudioDevice::Reset();
}

// Counts exact name matches among the plays the recorder holds at the time of the call.
std::size_t MarathonScreenTest::Plays(const std::string& clip) {
    std::size_t count = 0;
    for (const auto& play : Engine::AudioDevice::Recorder()->Plays())
        count += play.clip == clip ? 1 : 0;
    return count;
}

void MarathonScreenTest::Check() {
    Profile::events->CheckEvents();
}

void MarathonScreenTest::FinishWeek(std::int32_t playerScore) {
    Check();
    // The score has to be set between the two checks: the first one joins the week, and the second
    // one finds it over.
    Profile::marathon->data->playerScore = playerScore;
    driver.Clock().SetUtcNow(Engine::DateTime(2024, 1, 8, 1, 0, 0, Engine::DateTimeKind::Utc));
    Check();
    ASSERT_TRUE(Marathon::IsRewardState());
}

// A missing object and one hidden by itself or by a parent both give null, so a test can use the
// result as "is it shown".
Engine::GameObject* MarathonScreenTest::Below(std::string_view root, std::string_view path) const {
    Engine::GameObject* top = driver.Find(root);
    Engine::GameObject* found = top ? top->Find(path) : nullptr;
    return found && found->ActiveInHierarchy() ? found : nullptr;
}

std::string MarathonScreenTest::TextBelow(std::string_view root, std::string_view path) const {
    Engine::GameObject* found = Below(root, path);
    if (!found) {
        // The failure is not fatal: the caller goes on with an empty string.
        ADD_FAILURE() << "No active " << root << "/" << path;
        return {};
    }
    return driver.TextOf(*found);
}

std::int32_t MarathonScreenTest::Coins() {
    return Profile::items->GetCount(ProfileItems::Coins);
}

}  // namespace Game::Testing

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/res/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "libs/ab/AB.h"
#include "libs/core/ExceptionEvent.h"
#include "libs/core/Stats.h"
#include "scripts/ads/AppLovin.h"
#include "scripts/app/PreloaderPanel.h"
#include "scripts/audio/SoundController.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/core/Flags.h"
#include "scripts/firebase/FirebaseManager.h"
#include "scripts/iap/IAPManager.h"
#include "scripts/notifications/GameNotifications.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/ProfileTests.h"
#include "scripts/scheme/FlagsConfigData.h"
#include "scripts/stats/VardixStats.h"
#include "scripts/ui/UI.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "sdk/firebase/SimulatedFirebase.h"
#include "sdk/notifications/SimulatedNotifications.h"
#include "tests/support/FreshGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OpenedLinks.h"
#include "tests/support/TestFolder.h"
#include "tests/support/game/GameFixture.h"
#include "tests/support/http/HttpTestServer.h"

namespace Game {
namespace {

class StartupTest : public ::testing::Test {
protected:
    StartupTest() : storeFile(folder.StoreFile()), game(storeFile) {}

    PreloaderPanel* Preloader() const {
        return dynamic_cast<PreloaderPanel*>(UI::PreloaderPanel.behaviour.Get());
    }

    // The frame (counted from the boot) at which the condition first holds.
    int FrameWhen(const std::function<bool()>& condition, int maxFrames = 2000) {
        for (int frame = frames; frame < maxFrames; ++frame, ++frames) {
            if (condition())
                return frames;
            game.Driver().StepFrame();
        }
        return -1;
    }

    TestSupport::TestFolder folder;
    std::filesystem::path storeFile;
    TestSupport::GameFixture game;
    int frames = 0;
};

TEST_F(StartupTest, LoadingStepsRunOneFramePerStepFromNextToStartGame) {
    game.Boot();
    int next = FrameWhen([this] { return Preloader() && Preloader()->isExited; });
    ASSERT_GE(next, 0);
    int configs = FrameWhen([] { return Cfg::flags.has_value(); });
    int controllers = FrameWhen([] { return IAPManager::isInitialized; });
    int closed = FrameWhen([] { return !UI::PreloaderPanel.isShow; });
    int started = FrameWhen([] { return Application::isStarted; });
    EXPECT_EQ(configs, next + 1);
    EXPECT_EQ(controllers, next + 3);
    EXPECT_EQ(closed, next + 5);
    EXPECT_EQ(started, next + 6);
    // A new player starts in the shipped level 1.
    EXPECT_TRUE(game.Driver().StepUntil([] { return UI::LevelPanel.isShow; }, 10));
}

// A test that starts the game after another must not find it started already.
TEST_F(StartupTest, AFreshGameIsNotStartedAfterAStartedOne) {
    game.Boot();
    ASSERT_TRUE(game.StepUntilStarted());
    TestSupport::FreshGame::Reset();
    EXPECT_FALSE(Application::isStarted);
}

struct ReadyCase {
    const char* name;
    int firebaseAnswerFrames;  // each of check, fetch and activation
    bool firebaseAnswers;
    bool dependenciesAvailable = true;
};

class RemoteConfigWaitTest : public StartupTest, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(RemoteConfigWaitTest, NextWaitsForTheMinimumAndRemoteConfigAtMostFiveSeconds) {
    Sdk::FirebaseScript script;
    script.answerFrames = GetParam().firebaseAnswerFrames;
    if (!GetParam().firebaseAnswers)
        script.fetch.reset();
    if (!GetParam().dependenciesAvailable)
        script.dependencies = Sdk::DependencyStatus::UnavailableMissing;
    game.Boot();
    Sdk::SimulatedFirebase::Shared().SetScript(script);
    int adReady = -1, ready = -1, next = -1;
    for (int frame = 0; frame < 1000 && next < 0; ++frame) {
        if (adReady < 0 && AppLovin::isInited)
            adReady = frame;
        if (ready < 0 && FirebaseManager::isReady)
            ready = frame;
        if (Preloader() && Preloader()->isExited)
            next = frame;
        game.Driver().StepFrame();
    }
    ASSERT_GE(adReady, 0);
    ASSERT_GE(next, 0);
    double afterAd = (next - adReady) / 60.0;
    if (!GetParam().firebaseAnswers || !GetParam().dependenciesAvailable) {
        EXPECT_EQ(ready, -1);
        EXPECT_NEAR(afterAd, 5.0, 2.5 / 60);
        // A late answer schedules nothing more.
        FirebaseManager::isReady = true;
        Preloader()->CheckAllReady();
    } else if (ready - adReady < 60) {
        EXPECT_NEAR(afterAd, 1.0, 2.5 / 60);
    } else {
        EXPECT_EQ(next, ready + 1);
    }
    EXPECT_TRUE(game.StepUntilStarted());
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoteConfigWaitTest,
                         ::testing::Values(ReadyCase{"AfterPointThreeSeconds", 6, true},
                                           ReadyCase{"AfterTwoAndAHalfSeconds", 50, true},
                                           ReadyCase{"Never", 1, false},
                                           ReadyCase{"DependenciesMissing", 1, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, AnAdNetworkThatNeverGetsReadyTurnsAdsOffForTheRunOnly) {
    game.Boot();
    Sdk::SimulatedAdNetwork::Shared().ScriptInit(Sdk::AdInitMode::Never);
    TestSupport::LogCapture log;
    ASSERT_TRUE(game.StepUntilStarted());
    EXPECT_TRUE(AppLovin::IsDisabled());
    EXPECT_FALSE(Profile::settings->data->adsDisabled);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "ads stay off for this run"));

    // A ready that comes after the time-out changes nothing of the run.
    Sdk::SimulatedAdNetwork::Shared().ScriptInit(Sdk::AdInitMode::Normal);
    Sdk::SimulatedAdNetwork::Shared().Initialize({});
    ASSERT_TRUE(game.Driver().StepUntil([] { return AppLovin::isInited; }, 10));
    game.Driver().StepFrames(2);
    EXPECT_TRUE(AppLovin::IsDisabled());
}

TEST_F(StartupTest, StoredSettingsReachTheAdLayerAndTheSoundAndTheSessionIsCounted) {
    game.Boot();
    ASSERT_TRUE(game.StepUntilStarted());
    Profile::settings->data->music = false;
    Profile::settings->data->sound = false;
    Profile::settings->data->adsDisabled = true;
    Profile::settings->SaveLocal();
    game.Boot();
    int sessions = 0;
    VardixStats::onStats.Add(Engine::Delegate<void(const VardixStatEvent&)>(
        [&](const VardixStatEvent& e) { sessions += e.GetName() == "id_session_increase"; }));
    ASSERT_TRUE(game.StepUntilStarted());
    EXPECT_TRUE(AppLovin::IsMuted());
    EXPECT_TRUE(AppLovin::IsDisabled());
    auto* sound = VardixGames::UI::SoundController::instance;
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->music.Mute());
    EXPECT_TRUE(sound->effects.Mute());
    EXPECT_EQ(sessions, 1);
}

TEST_F(StartupTest, ASecondLoadOfTheMainSceneBootsAgain) {
    game.Boot();
    ASSERT_TRUE(game.StepUntilStarted());
    game.LoadSceneAgain();
    EXPECT_TRUE(game.Driver().StepUntil([] { return UI::LevelPanel.isShow; }, 1000));
}

TEST_F(StartupTest, TheConfiguredFlagsAreSetByTheStartUp) {
    game.Boot();
    ASSERT_TRUE(game.StepUntilStarted());
    ASSERT_TRUE(Cfg::flags && Cfg::flags->list);
    EXPECT_EQ(Flags::data().flags, *Cfg::flags->list);
    EXPECT_TRUE(Flags::hardLevelsUI() && Flags::paidHint());
}

TEST_F(StartupTest, ADamagedStoreStillStarts) {
    {
        std::ofstream damaged(storeFile, std::ios::binary);
        damaged << "not a database at all";
    }
    game.Boot();
    EXPECT_TRUE(game.StepUntilStarted());
    EXPECT_TRUE(game.Driver().StepUntil([] { return UI::LevelPanel.isShow; }, 10));
}

TEST_F(StartupTest, AtMostTheEmbeddedTestsOfThisVersionAndTheBalanceTestLast) {
    game.Boot();
    ASSERT_TRUE(game.StepUntilStarted());
    const auto& embedded = VardixGames::AB::AB::EmbeddedTests();
    ASSERT_FALSE(embedded.empty());
    EXPECT_EQ(embedded.back()->GetId(), "start_balance_new");
}

TEST_F(StartupTest, SavedStatesOfEmbeddedTestsHoldAcrossRestartsAndOthersAreDropped) {
    game.Boot();
    ASSERT_TRUE(game.StepUntilStarted());
    Scheme::ProfileTestsData& saved = *Profile::tests->data;
    saved.activeTests->set("start_balance_new", 1);
    saved.activeTests->set("gone", 0);
    saved.completedTests->push_back("unknown");
    Profile::tests->GetTestData("start_balance_new").startTime = Profile::events->GetTime();
    Profile::tests->SaveLocal();
    for (int run = 0; run < 2; ++run) {
        game.Boot();
        ASSERT_TRUE(game.StepUntilStarted());
        const Scheme::ProfileTestsData& kept = *Profile::tests->data;
        EXPECT_EQ(kept.activeTests->size(), 1u);
        ASSERT_TRUE(kept.activeTests->contains("start_balance_new"));
        EXPECT_EQ(*kept.activeTests->find("start_balance_new"), 1);
        EXPECT_TRUE(kept.completedTests->empty());
        EXPECT_TRUE(kept.testsData->contains("start_balance_new"));
    }
}

TEST_F(StartupTest, APauseSchedulesTheRemindersAndAResumeCancelsThem) {
    game.Boot();
    ASSERT_TRUE(game.StepUntilStarted());
    GameNotifications::Initialize();
    game.Driver().StepFrames(2);
    Application::instance->OnApplicationPause(true);
    // The three reminders after the first launch, and the lives spent on level 1.
    EXPECT_EQ(Sdk::SimulatedNotifications::Shared().ScheduledNotifications().size(), 4u);
    Application::instance->OnApplicationPause(false);
    EXPECT_TRUE(Sdk::SimulatedNotifications::Shared().ScheduledNotifications().empty());
}

// A copy of the shipped assets with some configuration files replaced.
class EditedAssets {
public:
    EditedAssets()
        : root_(std::filesystem::temp_directory_path() / ("assets-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(root_);
        std::filesystem::copy(Engine::Resources::AssetsRoot(), root_,
                              std::filesystem::copy_options::recursive);
    }
    ~EditedAssets() { std::filesystem::remove_all(root_); }

    void Write(const std::string& config, const std::string& text) {
        WriteFile("Configs/" + config + ".json", text);
    }
    void WriteFile(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }
    // After each boot, which forgets the assets folder.
    void Use() const { Engine::Resources::SetAssetsRoot(root_); }

private:
    std::filesystem::path root_;
};

TEST_F(StartupTest, TestsAskingForALaterVersionAreNotEmbedded) {
    EditedAssets assets;
    assets.Write("ab_tests", R"({"tests":[{"id":"one","minVersion":1},{"id":"two","minVersion":2},)"
                             R"({"id":"three","minVersion":1}],"version":1})");
    game.Boot();
    assets.Use();
    ASSERT_TRUE(game.StepUntilStarted());
    std::vector<std::string> ids;
    for (const auto& test : VardixGames::AB::AB::EmbeddedTests())
        ids.push_back(test->GetId());
    EXPECT_EQ(ids, (std::vector<std::string>{"one", "three", "start_balance_new"}));
}

TEST_F(StartupTest, AFailingStepIsReportedAndEndsTheRunWithAFailure) {
    EditedAssets assets;
    assets.Write("flags", "{ not json");
    game.Boot();
    assets.Use();
    int exceptions = 0;
    VardixGames::Core::Stats::Add<VardixGames::Core::ExceptionEvent>(
        Engine::Delegate<void(const VardixGames::Core::ExceptionEvent&)>(
            [&](const VardixGames::Core::ExceptionEvent&) { ++exceptions; }));
    TestSupport::LogCapture log;
    EXPECT_ANY_THROW(game.Driver().StepUntil([] { return Cfg::flags.has_value(); }, 120));
    EXPECT_EQ(exceptions, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Start-up step LoadConfigs failed"));
    EXPECT_EQ(Application::ExitStatus(), 1);
    EXPECT_FALSE(Application::isStarted);
}

TEST_F(StartupTest, TheRussianLogoShowsFromTheProfileStepOn) {
    game.Boot();
    ASSERT_TRUE(game.StepUntilStarted());
    Profile::settings->data->language = "ru";
    Profile::settings->SaveLocal();
    game.Boot();
    ASSERT_TRUE(game.Driver().StepUntil([this] { return Preloader() && Preloader()->isExited; }));
    EXPECT_NE(game.Driver().Find("LogoEn"), nullptr);
    EXPECT_EQ(game.Driver().Find("LogoRu"), nullptr);
    game.Driver().StepFrames(2);
    EXPECT_EQ(game.Driver().Find("LogoEn"), nullptr);
    EXPECT_NE(game.Driver().Find("LogoRu"), nullptr);
}

class LevelStartTest : public StartupTest {
protected:
    LevelStartTest() {
        std::string levels;
        for (int level = 1; level <= 10; ++level) {
            levels += (level > 1 ? "," : "") + std::string(R"({"level":)") + std::to_string(level) +
                      R"(,"words":["CAT"],"cards":[{"x":0,"y":0,"z":0,"letter":"A","special":""}]})";
        }
        assets.WriteFile("Levels/En/chapter_1.json", R"({"chapterId":1,"levels":[)" + levels + "]}");
    }

    void Boot() {
        game.Boot();
        assets.Use();
    }

    EditedAssets assets;
};

TEST_F(LevelStartTest, ANewPlayerGoesStraightIntoLevelOne) {
    Boot();
    ASSERT_TRUE(game.StepUntilStarted());
    game.Driver().StepFrame();
    EXPECT_TRUE(UI::LevelPanel.isShow);
    EXPECT_FALSE(UI::MainMenuPanel.isShow);
}

TEST_F(LevelStartTest, ALaterLevelOrNoLifeOpensTheMenu) {
    struct Case {
        std::int32_t level;
        std::int32_t lives;
    };
    for (const Case& c : {Case{7, 5}, Case{2, 0}}) {
        SCOPED_TRACE(c.level);
        std::filesystem::remove(storeFile);
        Boot();
        ASSERT_TRUE(game.StepUntilStarted());
        Profile::levels->data->currentLevel = c.level;
        Profile::levels->SaveLocal();
        Profile::items->SetCountByCheat(ProfileItems::Lives, c.lives);
        Profile::items->SaveLocal();
        Boot();
        ASSERT_TRUE(game.StepUntilStarted());
        game.Driver().StepFrame();
        EXPECT_TRUE(UI::MainMenuPanel.isShow);
        EXPECT_FALSE(UI::LevelPanel.isShow);
    }
}

class CountryTest : public StartupTest {
protected:
    CountryTest() { ::setenv("WC_GAME_SERVER_URL", http.Url("/").c_str(), 1); }
    ~CountryTest() override { ::unsetenv("WC_GAME_SERVER_URL"); }

    // Frames, on the real clock too, until the condition holds; the server answers on its threads.
    bool StepUntilAnswered(const std::function<bool()>& condition) {
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < giveUp) {
            game.Driver().StepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }

    TestSupport::HttpTestServer http;
};

TEST_F(CountryTest, TheCountryIsAskedForOnceAndKept) {
    http.Route("GET", "/geo/country",
               TestSupport::HttpReply::Json(R"({"data":{"country":"DE"},"status":200})").Delay(0.3));
    game.Boot();
    ASSERT_TRUE(game.StepUntilStarted());
    // The answer comes after the preloader has closed.
    EXPECT_TRUE(StepUntilAnswered([] { return Profile::settings->data->country == "de"; }));
    game.Driver().StepFrames(2);  // the settings are saved on the next tick
    game.Boot();
    ASSERT_TRUE(game.StepUntilStarted());
    game.Driver().StepFrames(30);
    EXPECT_EQ(http.Requests().size(), 1u);
}

TEST_F(CountryTest, AFailedLookupLeavesTheCountryEmpty) {
    http.Route("GET", "/geo/country", TestSupport::HttpReply::Text("busy", 500));
    game.Boot();
    ASSERT_TRUE(game.StepUntilStarted());
    ASSERT_TRUE(StepUntilAnswered([this] { return !http.Requests().empty(); }));
    game.Driver().StepFrames(60);
    EXPECT_FALSE(Profile::settings->data->country.has_value() && !Profile::settings->data->country->empty());
    EXPECT_EQ(http.Requests().size(), 1u);
}

TEST(ApplicationLinksTest, EscapingKeepsBlanksAsPercentTwenty) {
    EXPECT_EQ(Application::MyEscapeURL("a b+c"), "a%20b%2Bc");
}

TEST(ApplicationLinksTest, MailGoesToTheOpenerAndBadAddressesAreRefused) {
    TestSupport::TestFolder folder;
    TestSupport::OpenedLinks links(folder.Path());
    TestSupport::LogCapture log;

    Application::MailTo("help@example.com", "Hi there", "a b");
    Application::MailTo("help@example.com?cc=x@y.z", "s", "b");
    Application::MailTo("not an address", "s", "b");
    Application::OpenURL("https://example.com/");
    std::vector<std::string> lines = links.Await(2);
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{"https://example.com/",
                                               "mailto:help@example.com?subject=Hi%20there&body=a%20b"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2);
}

}  // namespace
}  // namespace Game

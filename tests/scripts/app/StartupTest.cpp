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

#include "engine/os/UrlOpener.h"
#include "engine/storage/KeyValueStore.h"
#include "libs/core/Stats.h"
#include "scripts/ab/AB.h"
#include "scripts/ads/AppLovin.h"
#include "scripts/app/PreloaderPanel.h"
#include "scripts/audio/SoundController.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/firebase/FirebaseManager.h"
#include "scripts/iap/IAPManager.h"
#include "scripts/notifications/GameNotifications.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/scheme/FlagsConfigData.h"
#include "scripts/stats/VardixStats.h"
#include "scripts/ui/UI.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "sdk/firebase/SimulatedFirebase.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestStoreFile.h"
#include "tests/support/game/GameFixture.h"

namespace Game {
namespace {

class StartupTest : public ::testing::Test {
protected:
    StartupTest() : storeFile(TestSupport::TestStoreFile()), game(storeFile) {}
    ~StartupTest() override { std::filesystem::remove(storeFile); }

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
    EXPECT_TRUE(UI::MainMenuPanel.isShow);
}

struct ReadyCase {
    const char* name;
    int firebaseAnswerFrames;  // each of check, fetch and activation
    bool firebaseAnswers;
};

class RemoteConfigWaitTest : public StartupTest, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(RemoteConfigWaitTest, NextWaitsForTheMinimumAndRemoteConfigAtMostFiveSeconds) {
    Sdk::FirebaseScript script;
    script.answerFrames = GetParam().firebaseAnswerFrames;
    if (!GetParam().firebaseAnswers)
        script.fetch.reset();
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
    if (!GetParam().firebaseAnswers) {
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
                                           ReadyCase{"Never", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, AnAdNetworkThatNeverGetsReadyTurnsAdsOffForTheRunOnly) {
    game.Boot();
    Sdk::SimulatedAdNetwork::Shared().ScriptInit(Sdk::AdInitMode::Never);
    TestSupport::LogCapture log;
    ASSERT_TRUE(game.StepUntilStarted());
    EXPECT_TRUE(AppLovin::IsDisabled());
    EXPECT_FALSE(Profile::settings->data->adsDisabled);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "ads stay off for this run"));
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
    EXPECT_TRUE(game.Driver().StepUntil([] { return UI::MainMenuPanel.isShow; }, 1000));
}

TEST_F(StartupTest, ADamagedStoreStillStarts) {
    {
        std::ofstream damaged(storeFile, std::ios::binary);
        damaged << "not a database at all";
    }
    game.Boot();
    EXPECT_TRUE(game.StepUntilStarted());
    EXPECT_TRUE(UI::MainMenuPanel.isShow);
}

TEST_F(StartupTest, AtMostTheEmbeddedTestsOfThisVersionAndTheBalanceTestLast) {
    game.Boot();
    ASSERT_TRUE(game.StepUntilStarted());
    const auto& embedded = AB::EmbeddedTests();
    ASSERT_FALSE(embedded.empty());
    EXPECT_EQ(embedded.back()->GetId(), "start_balance_new");
}

TEST_F(StartupTest, APauseTellsTheNotifications) {
    game.Boot();
    ASSERT_TRUE(game.StepUntilStarted());
    Application::instance->OnApplicationPause(true);
    Application::instance->OnApplicationPause(false);
    EXPECT_EQ(GameNotifications::pauses, 1);
    EXPECT_EQ(GameNotifications::resumes, 1);
}

TEST(ApplicationLinksTest, EscapingKeepsBlanksAsPercentTwenty) {
    EXPECT_EQ(Application::MyEscapeURL("a b+c"), "a%20b%2Bc");
}

TEST(ApplicationLinksTest, MailGoesToTheOpenerAndBadAddressesAreRefused) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("opener-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::path record = folder / "url.txt";
    std::filesystem::path recorder = folder / "record.sh";
    {
        std::ofstream script(recorder);
        script << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << record.string() << "'\n";
    }
    std::filesystem::permissions(recorder, std::filesystem::perms::owner_all);
    Engine::UrlOpener::SetOpenerProgram(recorder.string());
    TestSupport::LogCapture log;

    Application::MailTo("help@example.com", "Hi there", "a b");
    Application::MailTo("help@example.com?cc=x@y.z", "s", "b");
    Application::MailTo("not an address", "s", "b");
    Application::OpenURL("https://example.com/");
    // The opener runs on its own; wait for both lines.
    std::vector<std::string> lines;
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (lines.size() < 2 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        lines.clear();
        std::ifstream in(record);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{"https://example.com/",
                                               "mailto:help@example.com?subject=Hi%20there&body=a%20b"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2);
    Engine::UrlOpener::SetOpenerProgram("xdg-open");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Game

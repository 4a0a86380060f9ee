#include "scripts/core/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/Host.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/EventSystem.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/Ticker.h"
#include "tests/support/FreshGame.h"
#include "tests/support/TestFolder.h"

namespace ApplicationTests {
namespace {

using Engine::FramePhase;
using Engine::Host;
using Engine::KeyValueStore;
using Engine::TimeSpan;
using Game::Application;
using VardixGames::Core::DelayedCall;
using VardixGames::Core::Ticker;

// A fresh headless host on a virtual clock, with the application object in the scene and started.
class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest() {
        TestSupport::FreshGame::Reset();
        Engine::Clock::SetSource(&clock);
        app = Engine::GameObject::Create("Application")->AddComponent<Application>();
        Frame(0);  // the scene starts its components
    }
    ~ApplicationTest() override { TestSupport::FreshGame::Reset(); }

    void Frame(double seconds) {
        clock.Advance(seconds);
        Host::RunFrame();
    }

    TestSupport::TestFolder folder;
    Engine::VirtualClock clock;
    Application* app = nullptr;
};

TEST_F(ApplicationTest, TicksAfterInputAndBeforeTheHttpPumpAndRoutines) {
    std::vector<std::string> order;
    Host::AddPhaseHandler(FramePhase::Input, [&order] { order.push_back("input"); });
    Host::AddPhaseHandler(FramePhase::HttpPump, [&order] { order.push_back("http"); });
    Host::AddPhaseHandler(FramePhase::Routines, [&order] { order.push_back("routines"); });
    DelayedCall::Every([&order] { order.push_back("delayed"); });
    Ticker::onSpanTick.Add([&order](TimeSpan) { order.push_back("span"); });
    Frame(0.016);
    EXPECT_EQ(order, (std::vector<std::string>{"input", "delayed", "span", "http", "routines"}));
    EXPECT_EQ(Application::instance, app);
}

TEST_F(ApplicationTest, FrameTimeReachesTheTickerInWholeMilliseconds) {
    struct Case {
        double frame;
        double expectedMilliseconds;
    };
    const Case cases[] = {{0.0166, 17}, {0.0164, 16}, {0.0, 0}, {5.0, 333}};  // long frames are capped
    for (const Case& c : cases) {
        std::vector<TimeSpan> spans;
        Ticker::onSpanTick.Add([&spans](TimeSpan span) { spans.push_back(span); });
        Frame(c.frame);
        Ticker::onSpanTick.RemoveAll();
        ASSERT_EQ(spans.size(), 1u);
        EXPECT_EQ(spans[0], TimeSpan::FromMilliseconds(c.expectedMilliseconds)) << c.frame;
    }
}

TEST_F(ApplicationTest, EverySecondFiresAtMostOncePerFrameAndOnceAfterAGap) {
    // A reload of the main scene starts a new application object, which re-arms the same entry.
    Engine::Scene::Destroy(&app->Object());
    Frame(0);
    app = Engine::GameObject::Create("Reloaded")->AddComponent<Application>();
    Frame(0);
    int seconds = 0;
    Ticker::onEverySecond.Add([&seconds] { ++seconds; });
    for (int i = 0; i < 12; ++i)
        Frame(0.25);
    EXPECT_EQ(seconds, 3);
    Frame(600);
    EXPECT_EQ(seconds, 4);
    Frame(0.5);
    Frame(0.5);
    EXPECT_EQ(seconds, 5);
}

TEST_F(ApplicationTest, PauseKeepsTheFlagAndWritesTheStore) {
    ASSERT_TRUE(folder.OpenStore());
    KeyValueStore::SetString("a", "1");
    Host::SetPaused(true);
    EXPECT_TRUE(app->IsPaused());
    EXPECT_FALSE(KeyValueStore::HasPendingChanges());

    // A second pause report in a row writes again.
    KeyValueStore::SetString("b", "2");
    app->OnApplicationPause(true);
    EXPECT_TRUE(app->IsPaused());
    EXPECT_FALSE(KeyValueStore::HasPendingChanges());

    KeyValueStore::SetString("c", "3");
    Host::SetPaused(false);
    EXPECT_FALSE(app->IsPaused());
    EXPECT_TRUE(KeyValueStore::HasPendingChanges());
}

TEST_F(ApplicationTest, QuitWritesTheStore) {
    ASSERT_TRUE(folder.OpenStore());
    KeyValueStore::SetString("last", "words");
    Application::Quit();
    EXPECT_TRUE(Host::IsQuitting());
    EXPECT_FALSE(KeyValueStore::HasPendingChanges());
}

TEST_F(ApplicationTest, TouchInputIsOneSwitchWhoseDisablesEndWithTheirOwners) {
    using Engine::EventSystem;
    EventSystem::Reset();
    auto* animation = Engine::GameObject::Create("Animation");
    Application::DisableTouchInput(animation->LifeWatch());
    Application::DisableTouchInput();
    Application::EnableTouchInput();
    EXPECT_TRUE(EventSystem::IsEnabled());  // on again, whoever switched it off

    // An animation destroyed before its end gives input back.
    Application::DisableTouchInput(animation->LifeWatch());
    EXPECT_FALSE(EventSystem::IsEnabled());
    Engine::Scene::Destroy(animation);
    EXPECT_TRUE(EventSystem::IsEnabled());

    // A disable without an owner lasts as long as the application object (a scene reload ends it).
    Application::DisableTouchInput();
    Frame(0.1);
    EXPECT_FALSE(EventSystem::IsEnabled());
    Engine::Scene::Destroy(&app->Object());
    EXPECT_TRUE(EventSystem::IsEnabled());
    EventSystem::Reset();
}

}  // namespace
}  // namespace ApplicationTests

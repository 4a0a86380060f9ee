#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/Host.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/support/frame/FrameDriver.h"

using Engine::FramePhase;
using Engine::Host;
using testing::ElementsAre;

namespace {

std::vector<std::string> journal;

class Probe : public Engine::Component {
public:
    std::string name = "probe";
    std::vector<bool> pauses;

protected:
    void Update() override { journal.push_back("ComponentUpdate:" + name); }
    void OnDestroy() override { journal.push_back("Destroyed:" + name); }
    void OnApplicationPause(bool paused) override {
        pauses.push_back(paused);
        journal.push_back("Component pause");
    }
};

class HostTest : public testing::Test {
protected:
    HostTest() { journal.clear(); }
    TestSupport::FrameDriver frames;
};

Engine::Action Note(std::string text) {
    return Engine::Action([text] { journal.push_back(text); });
}

TEST_F(HostTest, PhasesRunInTheFixedOrderWithTheScenesStepsInside) {
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::Render, "Render"},        {FramePhase::DeferredDestroy, "DeferredDestroy"},
        {FramePhase::Layout, "Layout"},        {FramePhase::Tweens, "Tweens"},
        {FramePhase::ComponentUpdate, "Late"}, {FramePhase::Routines, "Routines"},
        {FramePhase::HttpPump, "HttpPump"},    {FramePhase::Application, "Application"},
        {FramePhase::Input, "Input"},
    };
    for (const auto& [phase, name] : phases)
        Host::AddPhaseHandler(phase, Note(name));
    Engine::GameObject* object = Engine::GameObject::Create("o");
    object->AddComponent<Probe>();
    Host::AddPhaseHandler(FramePhase::Tweens, Engine::Action([object] { Engine::Scene::Destroy(object); }));

    frames.StepFrame();
    EXPECT_THAT(journal,
                ElementsAre("Input", "Application", "HttpPump", "Routines", "ComponentUpdate:probe", "Late",
                            "Tweens", "Layout", "DeferredDestroy", "Destroyed:probe", "Render"));
}

TEST_F(HostTest, HandlersAreKeyedByDelegateAndSafeToChangeWhileRunning) {
    int runs = 0;
    Engine::Action counted([&runs] { ++runs; });
    Host::AddPhaseHandler(FramePhase::Application, counted);
    Host::AddPhaseHandler(FramePhase::Application, counted);  // the same delegate: once
    Engine::Action late = Note("late");
    Engine::Action self;
    self = Engine::Action([&] {
        journal.push_back("self");
        Host::RemovePhaseHandler(FramePhase::Application, self);
        Host::AddPhaseHandler(FramePhase::Application, late);
    });
    Host::AddPhaseHandler(FramePhase::Application, self);

    frames.StepFrame();
    EXPECT_EQ(runs, 1);
    EXPECT_THAT(journal, ElementsAre("self"));  // an add while running takes effect next frame
    frames.StepFrame();
    EXPECT_THAT(journal, ElementsAre("self", "late"));
    Host::RemovePhaseHandler(FramePhase::Application, counted);
    frames.StepFrame();
    EXPECT_EQ(runs, 2);
}

TEST_F(HostTest, HandlerBoundToADestroyedComponentIsDropped) {
    Engine::GameObject* object = Engine::GameObject::Create("o");
    auto* probe = object->AddComponent<Probe>();
    int runs = 0;
    Host::AddPhaseHandler(FramePhase::Layout,
                          Engine::Action([&runs] { ++runs; }).WatchedBy(probe->LifeWatch()));
    frames.StepFrame();
    Engine::Scene::Destroy(object);
    frames.StepFrames(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(HostTest, PauseReachesComponentsThenListenersOnlyOnChange) {
    auto* probe = Engine::GameObject::Create("o")->AddComponent<Probe>();
    std::vector<bool> heard;
    Host::AddPauseListener(Host::PauseListener([&heard](bool paused) {
        heard.push_back(paused);
        journal.push_back("Listener pause");
    }));
    Host::SetPaused(true);
    Host::SetPaused(true);
    EXPECT_TRUE(Host::IsPaused());
    Host::SetPaused(false);
    EXPECT_THAT(heard, ElementsAre(true, false));
    EXPECT_THAT(probe->pauses, ElementsAre(true, false));
    EXPECT_THAT(journal,
                ElementsAre("Component pause", "Listener pause", "Component pause", "Listener pause"));
}

TEST_F(HostTest, QuitRunsListenersOnceAndEndsTheRunAfterTheFrame) {
    int quits = 0;
    Host::AddQuitListener(Engine::Action([&quits] { ++quits; }));
    Host::AddPhaseHandler(FramePhase::Application, Engine::Action([] {
                              if (Engine::Clock::FrameCount() == 2)
                                  Host::Quit();
                          }));
    Host::AddPhaseHandler(FramePhase::Render, Note("rendered"));
    EXPECT_EQ(Host::Run(10), 2);
    EXPECT_EQ(quits, 1);
    EXPECT_THAT(journal, ElementsAre("rendered", "rendered"));  // the quitting frame finishes
    Host::Quit();
    EXPECT_EQ(quits, 1);
}

TEST_F(HostTest, RunOfAFixedCountPacesOnTheVirtualClock) {
    int quits = 0;
    Host::AddQuitListener(Engine::Action([&quits] { ++quits; }));
    Host::SetTargetFrameRate(20);
    EXPECT_EQ(Host::Run(3), 3);
    EXPECT_EQ(quits, 1);  // the store flushes on a normal end too
    EXPECT_NEAR(frames.Clock().MonotonicSeconds(), 2 * 0.05, 1e-9);
    EXPECT_NEAR(Engine::Clock::TimeSinceStart(), 2 * 0.05, 1e-6);
    EXPECT_EQ(Engine::Clock::FrameCount(), 3);
}

TEST_F(HostTest, TargetFrameRateAndVSyncDefaults) {
    EXPECT_EQ(Host::TargetFrameRate(), 60);
    Host::SetTargetFrameRate(-1);
    EXPECT_EQ(Host::TargetFrameRate(), 60);
    Host::SetTargetFrameRate(30);
    EXPECT_EQ(Host::TargetFrameRate(), 30);
    EXPECT_EQ(Host::VSyncCount(), 1);
    Host::Reset();
    EXPECT_EQ(Host::TargetFrameRate(), 60);
}

}  // namespace

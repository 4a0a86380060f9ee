#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "tests/engine/routine/RoutineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::Action;
using Engine::FramePhase;
using Engine::Host;
using Engine::Routine;
using Engine::Routines;
using Engine::Wait;

class RoutineTest : public RoutineFixture {
protected:
    std::vector<std::string> log;
};

Routine Steps(std::vector<std::string>& log, int frames) {
    log.push_back("step 0");
    for (int i = 1; i <= frames; ++i) {
        co_await Wait::NextFrame();
        log.push_back("step " + std::to_string(i));
    }
}

TEST_F(RoutineTest, FirstStepRunsInsideStartLaterStepsOneFrameApart) {
    auto handle = Routines::Start(Steps(log, 2));
    EXPECT_EQ(log, std::vector<std::string>{"step 0"});
    EXPECT_TRUE(handle.IsRunning());
    Frame();
    EXPECT_EQ(log.size(), 2u);
    Frame();
    EXPECT_EQ(log.size(), 3u);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Routines::RunningCount(), 0);
}

TEST_F(RoutineTest, ResumesAfterTheApplicationUpdateAndTheHttpPumpOfTheNextFrame) {
    int frame = 0;
    const auto mark = [&](std::string phase) {
        return Action([&, phase] { log.push_back(phase + " " + std::to_string(frame)); });
    };
    Host::AddPhaseHandler(FramePhase::ComponentUpdate, mark("components"));
    Host::AddPhaseHandler(FramePhase::HttpPump, mark("http"));
    bool started = false;
    Host::AddPhaseHandler(FramePhase::Application, Action([&] {
                              log.push_back("application " + std::to_string(frame));
                              if (started)
                                  return;
                              started = true;
                              Routines::Start([](std::vector<std::string>& out, int& f) -> Routine {
                                  out.push_back("routine start " + std::to_string(f));
                                  co_await Wait::NextFrame();
                                  out.push_back("routine resume " + std::to_string(f));
                              }(log, frame));
                          }));
    frame = 1;
    Frame();
    frame = 2;
    Frame();
    const std::vector<std::string> expected = {
        "application 1", "routine start 1", "http 1",           "components 1",
        "application 2", "http 2",          "routine resume 2", "components 2",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(RoutineTest, SecondsFollowTheScaledFrameClockRealtimeDoesNot) {
    int scaled = 0, real = 0;
    Routines::Start([](int& done) -> Routine {
        co_await Wait::Seconds(1.0);
        ++done;
    }(scaled));
    Routines::Start([](int& done) -> Routine {
        co_await Wait::Realtime(1.0);
        ++done;
    }(real));
    Engine::Clock::SetTimeScale(0.5f);
    Frame(0.1, 10);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    Frame(0.1, 9);
    EXPECT_EQ(scaled, 0);
    Frame(0.1);
    EXPECT_EQ(scaled, 1);
}

TEST_F(RoutineTest, SixtyFramesOfASixtiethMakeOneSecond) {
    int done = 0;
    Routines::Start([](int& d) -> Routine {
        co_await Wait::Seconds(1.0);
        ++d;
    }(done));
    Frame(1.0 / 60.0, 59);
    EXPECT_EQ(done, 0);
    Frame(1.0 / 60.0);
    EXPECT_EQ(done, 1);
}

TEST_F(RoutineTest, ConditionIsCheckedOncePerFrame) {
    int checks = 0;
    bool open = false, passed = false;
    Routines::Start([](int& c, bool& o, bool& p) -> Routine {
        co_await Wait::Until([&] {
            ++c;
            return o;
        });
        p = true;
    }(checks, open, passed));
    Frame(1.0 / 60.0, 3);
    EXPECT_EQ(checks, 3);
    open = true;
    Frame();
    EXPECT_TRUE(passed);
    EXPECT_EQ(checks, 4);
}

Routine Child(std::vector<std::string>& log, bool fail) {
    log.push_back("child begins");
    co_await Wait::NextFrame();
    if (fail)
        throw std::runtime_error("child failed");
    log.push_back("child ends");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAndResumesWhenItEnds) {
    Routines::Start([](std::vector<std::string>& out) -> Routine {
        out.push_back("parent begins");
        co_await Child(out, false);
        out.push_back("parent ends");
    }(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins"}));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins", "child ends", "parent ends"}));
}

TEST_F(RoutineTest, AChildsExceptionReachesTheAwaitingRoutine) {
    Routines::Start([](std::vector<std::string>& out) -> Routine {
        try {
            co_await Child(out, true);
        } catch (const std::runtime_error& e) {
            out.push_back(std::string("caught ") + e.what());
        }
    }(log));
    Frame();
    EXPECT_EQ(log.back(), "caught child failed");
}

TEST_F(RoutineTest, AnExceptionEndsThatRoutineOnlyAndIsLogged) {
    TestSupport::LogCapture capture;
    auto failing = Routines::Start([](std::vector<std::string>& out) -> Routine {
        co_await Child(out, true);
        out.push_back("never");
    }(log));
    auto throwingAtOnce = Routines::Start([]() -> Routine {
        throw std::logic_error("at once");
        co_return;
    }());
    auto healthy = Routines::Start(Steps(log, 3));
    EXPECT_FALSE(throwingAtOnce.IsRunning());
    Frame();
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(healthy.IsRunning());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Exception, "child failed"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Exception, "at once"));
    Frame(1.0 / 60.0, 2);
    EXPECT_FALSE(healthy.IsRunning());
    EXPECT_EQ(log.back(), "step 3");
}

struct Guard {
    int& destroyed;
    ~Guard() { ++destroyed; }
};

Routine Forever(int& destroyed, int& steps) {
    Guard guard{destroyed};
    for (;;) {
        co_await Wait::NextFrame();
        ++steps;
    }
}

TEST_F(RoutineTest, StoppingDestroysTheFrames) {
    int destroyed = 0, steps = 0;
    auto handle = Routines::Start(Forever(destroyed, steps));
    Frame();
    Routines::Stop(handle);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(handle.IsRunning());
    Frame();
    EXPECT_EQ(steps, 1);
    Routines::Stop(handle);  // twice is harmless
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
    Engine::RoutineHandle self;
    int after = 0;
    self = Routines::Start([](Engine::RoutineHandle& me, int& a) -> Routine {
        co_await Wait::NextFrame();
        Routines::Stop(me);
        ++a;  // the current step still runs to its next wait
        co_await Wait::NextFrame();
        ++a;
    }(self, after));
    Frame(1.0 / 60.0, 3);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(self.IsRunning());
}

// Waits on a condition that stops the routine it belongs to, with or without a token.
Routine StoppedFromItsWait(const std::function<void()>& stop, bool withToken, int& destroyed, int& after) {
    Guard guard{destroyed};
    const auto condition = [&stop] {
        stop();
        return true;
    };
    if (withToken)
        co_await Wait::Until(condition, Engine::CancellationToken(), 5.0);
    else
        co_await Wait::Until(condition);
    ++after;
}

TEST_F(RoutineTest, AWaitsConditionMayStopItsOwnRoutine) {
    const int key = 0;
    Engine::RoutineHandle self;
    const std::function<void()> stops[] = {[&] { Routines::Stop(self); }, [&] { Routines::StopAll(&key); }};
    for (const auto& stop : stops) {
        for (bool withToken : {false, true}) {
            int destroyed = 0, after = 0;
            self = Routines::Start(Engine::LifeWatch(), &key,
                                   StoppedFromItsWait(stop, withToken, destroyed, after));
            Frame(1.0 / 60.0, 2);
            EXPECT_EQ(destroyed, 1);
            EXPECT_EQ(after, 0);
            EXPECT_FALSE(self.IsRunning());
        }
    }
}

TEST_F(RoutineTest, AThrowingConditionEndsItsRoutineOnly) {
    TestSupport::LogCapture capture;
    int destroyed = 0, after = 0;
    const std::function<void()> fail = [] { throw std::runtime_error("condition failed"); };
    auto failing = Routines::Start(StoppedFromItsWait(fail, false, destroyed, after));
    auto healthy = Routines::Start(Steps(log, 2));
    Frame(1.0 / 60.0, 2);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Exception, "condition failed"));
    EXPECT_EQ(log.back(), "step 2");
}

TEST_F(RoutineTest, OwnersStopTheirRoutinesByCallOrByDestruction) {
    auto* a = Engine::GameObject::Create("a");
    auto* b = Engine::GameObject::Create("b");
    int destroyedA = 0, destroyedB = 0, stepsA = 0, stepsB = 0, stepsFree = 0, destroyedFree = 0;
    Routines::Start(*a, Forever(destroyedA, stepsA));
    Routines::Start(*b, Forever(destroyedB, stepsB));
    Routines::Start(Forever(destroyedFree, stepsFree));
    Frame();
    Routines::StopAll(a);
    EXPECT_EQ(destroyedA, 1);
    Engine::Scene::Destroy(b);
    Frame();
    EXPECT_EQ(destroyedB, 1);
    EXPECT_EQ(stepsB, 1);
    EXPECT_EQ(stepsFree, 2);
    EXPECT_EQ(Routines::RunningCount(), 1);
    auto* c = Engine::GameObject::Create("c");
    Engine::Scene::Destroy(c);  // marked now, freed at the end of the frame
    EXPECT_FALSE(Routines::Start(*c, Steps(log, 1)).IsRunning());
    EXPECT_TRUE(log.empty());  // refused: a dead owner's routine never runs
    Routines::Reset();         // the free routine counts into this test's locals when it ends
}

TEST_F(RoutineTest, RoutinesStartedByARoutineRunTheirFirstStepAtOnce) {
    Routines::Start([](std::vector<std::string>& out) -> Routine {
        co_await Wait::NextFrame();
        out.push_back("outer");
        Routines::Start(Steps(out, 1));
        out.push_back("outer again");
    }(log));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "step 0", "outer again"}));
    Frame();
    EXPECT_EQ(log.back(), "step 1");
}

TEST_F(RoutineTest, ResetWithRunningRoutinesDestroysThem) {
    int destroyed = 0, steps = 0;
    Routines::Start(Forever(destroyed, steps));
    Routines::Reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Routines::RunningCount(), 0);
}

}  // namespace

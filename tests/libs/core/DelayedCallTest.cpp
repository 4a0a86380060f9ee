#include "libs/core/DelayedCall.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Lifetime.h"
#include "engine/base/TimeSpan.h"
#include "libs/core/ExceptionEvent.h"
#include "libs/core/Stats.h"
#include "libs/core/Ticker.h"
#include "tests/libs/core/CoreTest.h"
#include "tests/support/LogCapture.h"

namespace CoreTests {
namespace {

using Engine::Action;
using Engine::TimeSpan;
using VardixGames::Core::DelayedCall;
using VardixGames::Core::ExceptionEvent;
using VardixGames::Core::Stats;
using VardixGames::Core::Ticker;

TimeSpan Seconds(double s) {
    return TimeSpan::FromSeconds(s);
}

class DelayedCallTest : public CoreTest {
protected:
    // A handler that notes its name; the same name gives the same delegate.
    Action Note(const std::string& name) {
        auto& slot = handlers_[name];
        if (slot.IsEmpty())
            slot = Action([this, name] { calls += name; });
        return slot;
    }

    std::string calls;

private:
    std::map<std::string, Action> handlers_;
};

TEST_F(DelayedCallTest, SchedulingAnEqualHandlerReArmsItsEntry) {
    // Three requests in one frame: one call, on the next tick.
    DelayedCall::Once(Note("f"));
    DelayedCall::Once(Note("f"));
    DelayedCall::Once(Note("f"));
    EXPECT_EQ(calls, "");
    Step();
    EXPECT_EQ(calls, "f");
    Step(10);
    EXPECT_EQ(calls, "f");

    // A debounce: the second request pushes the call out.
    calls.clear();
    DelayedCall::Once(Note("g"), Seconds(2));
    Step(0.5);
    DelayedCall::Once(Note("g"), Seconds(2));
    Step(1.5);  // the first request's due time
    EXPECT_EQ(calls, "");
    Step(0.499);
    EXPECT_EQ(calls, "");
    Step(0.001);
    EXPECT_EQ(calls, "g");
}

TEST_F(DelayedCallTest, ReArmingReplacesFlagsAndRevivesACancelledEntry) {
    DelayedCall::Once(Note("f"));
    DelayedCall::Every(Note("f"), Seconds(5));  // now repeating, every 5 s
    Step(4.9);
    EXPECT_EQ(calls, "");
    Step(0.1);
    Step(5);
    EXPECT_EQ(calls, "ff");

    EXPECT_TRUE(DelayedCall::Remove(Note("f")));
    DelayedCall::Once(Note("f"));
    Step();
    Step();
    EXPECT_EQ(calls, "fff");
    EXPECT_FALSE(DelayedCall::Remove(Note("f")));  // spent
    EXPECT_FALSE(DelayedCall::Remove(Note("never scheduled")));
}

TEST_F(DelayedCallTest, EveryStartsAfterItsIntervalAndNeverCatchesUp) {
    DelayedCall::Every(Note("s"), Seconds(1));
    Step();
    EXPECT_EQ(calls, "");
    Step(1);
    EXPECT_EQ(calls, "s");
    Step(600);  // ten minutes in the background
    EXPECT_EQ(calls, "ss");
    Step(0.5);
    EXPECT_EQ(calls, "ss");
    Step(0.5);
    EXPECT_EQ(calls, "sss");
}

TEST_F(DelayedCallTest, EveryTickEntryStopsWhenItRemovesItself) {
    int runs = 0;
    auto self = std::make_shared<Action>();
    *self = Action([&runs, self = std::weak_ptr<Action>(self)] {
        if (++runs == 3)
            DelayedCall::Remove(*self.lock());
    });
    DelayedCall::Every(*self);
    for (int i = 0; i < 6; ++i)
        Step(0.016);
    EXPECT_EQ(runs, 3);
}

TEST_F(DelayedCallTest, WhatAHandlerSchedulesRunsOnALaterTick) {
    DelayedCall::Once([this] {
        calls += "f";
        DelayedCall::Once(Note("g"));
    });
    Step();
    EXPECT_EQ(calls, "f");
    Step();
    EXPECT_EQ(calls, "fg");
}

TEST_F(DelayedCallTest, DueCallsRunInTheOrderOfFirstScheduling) {
    DelayedCall::Once(Note("a"), Seconds(3));
    DelayedCall::Once(Note("b"), Seconds(1));
    DelayedCall::Every(Note("c"), Seconds(2));
    DelayedCall::Once(Note("a"), Seconds(0.5));  // re-armed, keeps its place
    Step(3);
    EXPECT_EQ(calls, "abc");
}

TEST_F(DelayedCallTest, ACollectedCallRunsEvenWhenRemovedDuringTheTick) {
    DelayedCall::Once([this] {
        calls += "a";
        EXPECT_FALSE(DelayedCall::Remove(Note("b")));  // already collected, no longer listed
        EXPECT_TRUE(DelayedCall::Remove(Note("c")));
    });
    DelayedCall::Once(Note("b"));
    DelayedCall::Every(Note("c"));
    Step();
    EXPECT_EQ(calls, "abc");
    Step();
    EXPECT_EQ(calls, "abc");
}

int watchedHits = 0;

struct Watched {
    Engine::Lifetime lifetime;
    Engine::LifeWatch LifeWatch() const { return lifetime.Watch(); }
    void Hit() { ++watchedHits; }
};

TEST_F(DelayedCallTest, CallsOfDestroyedReceiversAreDroppedUnCalled) {
    watchedHits = 0;
    auto receiver = std::make_unique<Watched>();
    Action hit = Action::Bind(receiver.get(), &Watched::Hit);
    DelayedCall::Every(hit);
    Step();
    EXPECT_EQ(watchedHits, 1);

    // Destroyed by an earlier call of the same tick: the collected call is skipped.
    auto doomed = std::make_unique<Watched>();
    Action doomedHit = Action::Bind(doomed.get(), &Watched::Hit);
    DelayedCall::Once([&doomed] { doomed.reset(); });
    DelayedCall::Every(doomedHit);
    Step();
    EXPECT_EQ(watchedHits, 2);

    receiver.reset();
    Step();
    EXPECT_EQ(watchedHits, 2);
    EXPECT_FALSE(DelayedCall::Remove(hit));  // both dropped
    EXPECT_FALSE(DelayedCall::Remove(doomedHit));
}

TEST_F(DelayedCallTest, ReSchedulingItselfKeepsTheRunningHandlerIntact) {
    // A repeating call that re-arms its own entry replaces the entry's handler while it runs.
    std::string name = "a long capture that lives on the heap";
    int runs = 0;
    auto self = std::make_shared<Action>();
    *self = Action([&, name, self = std::weak_ptr<Action>(self)] {
        DelayedCall::Every(*self.lock(), Seconds(1));
        calls = name;
        ++runs;
    });
    DelayedCall::Every(*self);
    Step();
    Step(0.5);
    Step(0.5);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(calls, name);
}

TEST_F(DelayedCallTest, SettingTheWallClockBackFreezesNothing) {
    DelayedCall::Every(Note("s"), Seconds(1));
    DelayedCall::Once(Note("o"), Seconds(2));
    clock.SetUtcNow(clock.UtcNow().AddDays(-1));
    Step(1);
    EXPECT_EQ(calls, "s");
    clock.SetUtcNow(clock.UtcNow().AddYears(-5));
    Step(1);
    EXPECT_EQ(calls, "sso");
}

class DelayedCallFailures : public DelayedCallTest {
protected:
    DelayedCallFailures() {
        Stats::Add<ExceptionEvent>([this](const ExceptionEvent& e) {
            try {
                std::rethrow_exception(e.exception);
            } catch (const std::exception& error) {
                reported.push_back(error.what());
            }
        });
    }

    std::vector<std::string> reported;
};

TEST_F(DelayedCallFailures, SafeCallThatThrowsIsDroppedAndReported) {
    DelayedCall::Every([this] {
        calls += "t";
        throw std::runtime_error("boom");
    });
    DelayedCall::Every(Note("n"));
    Step();
    Step();
    EXPECT_EQ(calls, "tnn");
    EXPECT_EQ(reported, std::vector<std::string>{"boom"});

    DelayedCall::Once(Action{});  // nothing to call fails when it comes due
    Step();
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(DelayedCallFailures, UnsafeCallThrowsOutOfTheTick) {
    bool failing = true;
    DelayedCall::Once(Note("a"));
    DelayedCall::UnsafeEvery([this, &failing] {
        calls += "t";
        if (failing)
            throw std::runtime_error("step failed");
    });
    DelayedCall::Once(Note("o"));
    DelayedCall::Every(Note("e"));
    EXPECT_THROW(Step(), std::runtime_error);
    EXPECT_EQ(calls, "at");
    EXPECT_TRUE(reported.empty());

    // The thrower stays scheduled, the once-call collected after it is gone, the repeating one
    // runs at its next due time.
    failing = false;
    DelayedCall::Once(Note("n"));
    Step();
    EXPECT_EQ(calls, "atten");
}

TEST_F(DelayedCallTest, RemovingFromAnotherThreadWhileSchedulingIsSafe) {
    std::vector<Action> handlers;
    for (int i = 0; i < 2000; ++i)
        handlers.push_back(Note(std::to_string(i)));
    std::thread remover([&] {
        for (int round = 0; round < 20; ++round) {
            for (const Action& handler : handlers)
                DelayedCall::Remove(handler);
        }
    });
    for (const Action& handler : handlers)
        DelayedCall::Once(handler);
    remover.join();
    for (const Action& handler : handlers)
        DelayedCall::Remove(handler);
    Step();
    EXPECT_EQ(calls, "");
}

// No one may listen on the statistics bus: the log still shows what failed.
TEST_F(DelayedCallTest, ACaughtExceptionIsLoggedAsAnError) {
    TestSupport::LogCapture log;
    DelayedCall::Every([] { throw std::runtime_error("save failed"); });
    DelayedCall::Once([] { throw 42; });
    Step();
    Step();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "[DelayedCall] A repeating call threw and is cancelled: save failed"));
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "[DelayedCall] A delayed call threw: unknown exception"));
}

TEST_F(DelayedCallTest, AOneSecondHandlerThatThrowsIsSkippedAndTheTickerGoesOn) {
    TestSupport::LogCapture log;
    int before = 0;
    int after = 0;
    Ticker::onEverySecond.Add([&before] { ++before; });
    Ticker::onEverySecond.Add([] { throw std::runtime_error("countdown broke"); });
    Ticker::onEverySecond.Add([&after] { ++after; });
    DelayedCall::Every(&Ticker::TickSecond, Seconds(1));  // as the application registers it
    for (int second = 0; second < 3; ++second)
        Step(1);
    EXPECT_EQ(before, 3);
    EXPECT_EQ(after, 3);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "[Ticker] A one-second handler threw and is skipped for "
                             "this tick: countdown broke"));
}

TEST_F(DelayedCallTest, TickFromInsideACallIsRefused) {
    TestSupport::LogCapture log;
    DelayedCall::Once(Note("later"));
    DelayedCall::Once([] { DelayedCall::Tick(); });
    Step();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Tick called from inside a delayed call"));
    EXPECT_EQ(calls, "later");
}

}  // namespace
}  // namespace CoreTests

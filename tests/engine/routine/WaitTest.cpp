#include <gtest/gtest.h>

#include <optional>

#include "engine/routine/CancellationToken.h"
#include "tests/engine/routine/RoutineFixture.h"

namespace {

using Engine::CancellationSource;
using Engine::Routine;
using Engine::Routines;
using Engine::Wait;
using Engine::WaitResult;

class WaitTest : public RoutineFixture {
protected:
    void Await(Wait wait) {
        Routines::Start([](Wait w, std::optional<WaitResult>& out) -> Routine { out = co_await w; }(
                                                                       std::move(wait), result));
    }
    std::optional<WaitResult> result;
};

TEST_F(WaitTest, UntilWithTokenAndTimeout) {
    struct Case {
        const char* name;
        bool cancel;
        bool open;
        double frames;
        std::optional<WaitResult> expected;
    };
    const Case cases[] = {
        {"condition", false, true, 1, WaitResult::Done},
        {"cancel", true, false, 1, WaitResult::Cancelled},
        {"before the timeout", false, false, 29, std::nullopt},
        {"timeout", false, false, 30, WaitResult::TimedOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Routines::Reset();
        result.reset();
        CancellationSource source;
        bool open = false;
        Await(Wait::Until([&] { return open; }, source.Token(), 3.0));
        EXPECT_FALSE(result);
        if (c.cancel)
            source.Cancel();
        open = c.open;
        Frame(0.1, static_cast<int>(c.frames));
        EXPECT_EQ(result, c.expected);
    }
}

TEST_F(WaitTest, TimeoutsAreRealTimeEvenWhenTheGameIsFrozen) {
    Engine::Clock::SetTimeScale(0.0f);
    Await(Wait::Until([] { return false; }, {}, 1.0));
    Frame(0.25, 4);
    EXPECT_EQ(result, WaitResult::TimedOut);
}

TEST_F(WaitTest, CancellationWinsOverAConditionThatHoldsInTheSameFrame) {
    CancellationSource source;
    Await(Wait::Until([] { return true; }, source.Token()));
    source.Cancel();
    Frame();
    EXPECT_EQ(result, WaitResult::Cancelled);
}

TEST_F(WaitTest, DelayEndsDoneOrCancelledByADeadline) {
    CancellationSource source;
    source.CancelAfter(0.5);
    EXPECT_FALSE(source.IsCancellationRequested());
    Await(Wait::Delay(1.0, source.Token()));
    Frame(0.2, 2);
    EXPECT_FALSE(result);
    Frame(0.2);
    EXPECT_EQ(result, WaitResult::Cancelled);
    EXPECT_TRUE(source.IsCancellationRequested());

    result.reset();
    Await(Wait::Delay(0.3, {}));
    Frame(0.2, 2);
    EXPECT_EQ(result, WaitResult::Done);
}

TEST_F(WaitTest, TokensSeeTheirSourceDisposedSourcesIgnoreRequests) {
    Engine::CancellationToken none;
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());

    CancellationSource source;
    auto token = source.Token();
    source.Dispose();
    source.Cancel();
    EXPECT_FALSE(token.IsCancellationRequested());

    CancellationSource cancelled;
    auto seen = cancelled.Token();
    cancelled.Cancel();
    cancelled.Dispose();
    EXPECT_TRUE(seen.IsCancellationRequested());
    EXPECT_TRUE(seen.CanBeCanceled());
}

}  // namespace

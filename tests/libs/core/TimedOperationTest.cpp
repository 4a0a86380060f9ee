#include "libs/core/TimedOperation.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "libs/core/CancellationTokenSourceExtensions.h"
#include "libs/core/Singleton.h"
#include "tests/libs/core/CoreTest.h"

namespace {

using VardixGames::Core::TimedOperation;

class TimedOperationTest : public CoreTests::CoreTest {
protected:
    int completions = 0;
    Engine::Action countCompletion = [this] { ++completions; };
};

TEST_F(TimedOperationTest, CompleteFromTheAnimationRunsOnTheNextTick) {
    int animations = 0;
    auto op = TimedOperation::Create("stars_gift", countCompletion);
    op->Start([&](const std::shared_ptr<TimedOperation>& self) {
        ++animations;
        self->Complete();
        EXPECT_EQ(completions, 0);  // never inside the animation
    });
    EXPECT_EQ(animations, 1);
    EXPECT_FALSE(op->IsComplete());
    Step();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(op->IsComplete());
}

TEST_F(TimedOperationTest, CompletesOnceWhateverHappens) {
    auto op = TimedOperation::Create("piggy_add", countCompletion);
    op->Complete();
    op->Complete();
    Step();
    EXPECT_EQ(completions, 1);

    auto rearmed = TimedOperation::Create("x", countCompletion);
    rearmed->Complete(2.0f);
    rearmed->Complete(0.0f);  // re-arms the same entry: next tick, not in two seconds
    Step();
    EXPECT_EQ(completions, 2);
    Step(3.0);
    EXPECT_EQ(completions, 2);

    auto early = TimedOperation::Create("y", countCompletion);
    early->Complete(1.0f);
    early->CompleteImmediately();
    EXPECT_EQ(completions, 3);
    Step(2.0);
    EXPECT_EQ(completions, 3);
}

TEST_F(TimedOperationTest, DelayedAnimationAndUnheldOperations) {
    int animations = 0;
    TimedOperation::Create("later", countCompletion)
        ->Start(
            [&](const std::shared_ptr<TimedOperation>& self) {
                ++animations;
                self->Complete();
            },
            0.5f);
    Step(0.25);
    EXPECT_EQ(animations, 0);
    Step(0.25);
    EXPECT_EQ(animations, 1);
    Step();  // nobody holds the operation, yet it completes
    EXPECT_EQ(completions, 1);

    auto idle = TimedOperation::Create("idle", countCompletion);
    idle->Start({});
    Step(1.0);
    EXPECT_FALSE(idle->IsComplete());  // waits for its Complete
}

struct Counted {
    Counted() { ++constructed; }
    static inline int constructed = 0;
};

struct Fragile {
    Fragile() {
        if (failNext) {
            failNext = false;
            throw std::runtime_error("no");
        }
    }
    static inline bool failNext = true;
};

TEST(Singleton, OneInstanceEvenAcrossThreads) {
    Core::Singleton<Counted>::Reset();
    Counted::constructed = 0;
    std::vector<std::thread> threads;
    std::vector<Counted*> seen(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] { seen[i] = &Core::Singleton<Counted>::Instance(); });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(Counted::constructed, 1);
    for (Counted* p : seen)
        EXPECT_EQ(p, seen[0]);
    Core::Singletons::ResetAll();
    EXPECT_FALSE(Core::Singleton<Counted>::HasInstance());
}

TEST(Singleton, ThrowingConstructorLeavesNoInstance) {
    EXPECT_THROW(Core::Singleton<Fragile>::Instance(), std::runtime_error);
    EXPECT_FALSE(Core::Singleton<Fragile>::HasInstance());
    EXPECT_NO_THROW(Core::Singleton<Fragile>::Instance());
}

TEST(CancelAndDispose, AcceptsNoneAndEndsTheSource) {
    using Game::CancellationTokenSourceExtensions;
    EXPECT_EQ(CancellationTokenSourceExtensions::CancelAndDispose(nullptr), nullptr);
    auto source = std::make_shared<Engine::CancellationSource>();
    auto token = source->Token();
    EXPECT_EQ(CancellationTokenSourceExtensions::CancelAndDispose(source), nullptr);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(source->IsDisposed());
}

}  // namespace

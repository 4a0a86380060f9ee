#include "sdk/common/AnswerQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/app/Clock.h"
#include "engine/app/Host.h"
#include "tests/support/LogCapture.h"
#include "tests/support/frame/FrameDriver.h"

namespace {

using Engine::FramePhase;
using Engine::Host;
using testing::ElementsAre;
using testing::IsEmpty;

class AnswerQueueTest : public testing::Test {
protected:
    Engine::Action Note(std::string text) {
        return [this, text] { journal.push_back(text); };
    }

    TestSupport::FrameDriver frames;
    Sdk::AnswerQueue queue{"test"};
    std::vector<std::string> journal;
};

TEST_F(AnswerQueueTest, AnAnswerPostedDuringAFrameWaitsForTheNextOne) {
    // Posted from a phase after the application phase and from one before it.
    Host::AddPhaseHandler(FramePhase::Render, Engine::Action([this] {
                              if (Engine::Clock::FrameCount() == 1)
                                  queue.Post("note", Note("from render"));
                          }));
    Host::AddPhaseHandler(FramePhase::Input, Engine::Action([this] {
                              if (Engine::Clock::FrameCount() == 2)
                                  queue.Post("note", Note("from input"));
                          }));
    queue.Post("note", Note("between frames"));
    EXPECT_THAT(journal, IsEmpty());
    frames.StepFrame();
    EXPECT_THAT(journal, ElementsAre("between frames"));
    frames.StepFrame();
    EXPECT_THAT(journal, ElementsAre("between frames", "from render"));
    frames.StepFrame();
    EXPECT_THAT(journal, ElementsAre("between frames", "from render", "from input"));
}

TEST_F(AnswerQueueTest, DelaysInFramesAndSecondsBothHold) {
    queue.Post("note", Note("three frames"), 3);
    queue.Post("note", Note("two seconds"), 1, 2.0);
    frames.StepFrames(2);
    EXPECT_THAT(journal, IsEmpty());
    frames.StepFrame();
    EXPECT_THAT(journal, ElementsAre("three frames"));
    frames.StepSeconds(1.9);
    EXPECT_THAT(journal, ElementsAre("three frames"));
    frames.StepSeconds(0.2);
    EXPECT_THAT(journal, ElementsAre("three frames", "two seconds"));
}

TEST_F(AnswerQueueTest, ClearingInsideAnAnswerDropsTheRestOfThatFrame) {
    queue.Post("note", Note("first"));
    queue.Post("clear", [this] {
        journal.push_back("clears");
        queue.Clear();
    });
    queue.Post("note", Note("dropped"));
    frames.StepFrames(3);
    EXPECT_THAT(journal, ElementsAre("first", "clears"));
    EXPECT_EQ(queue.PendingCount(), 0u);
}

TEST_F(AnswerQueueTest, AHostResetUnhooksTheQueueUntilTheNextPost) {
    queue.Post("note", Note("before reset"));
    Host::Reset();
    frames.StepFrames(3);
    EXPECT_THAT(journal, IsEmpty());
    queue.Post("note", Note("after reset"));
    frames.StepFrame();
    EXPECT_THAT(journal, ElementsAre("before reset", "after reset"));
}

TEST_F(AnswerQueueTest, AQueueDestroyedByItsOwnAnswerStopsDelivering) {
    auto owned = std::make_unique<Sdk::AnswerQueue>("test");
    owned->Post("reset", [&] { owned.reset(); });
    owned->Post("note", Note("never"));
    frames.StepFrames(2);
    EXPECT_EQ(owned, nullptr);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(AnswerQueueTest, AThrowingGameCallbackIsLoggedAndTheFrameGoesOn) {
    TestSupport::LogCapture capture;
    Sdk::AnswerQueue other{"store"};
    queue.Post("rewardReceived", [] { throw std::runtime_error("no reward table"); });
    queue.Post("note", Note("after the throw"));
    other.Post("processPurchase", [] { throw 42; });
    other.Post("note", Note("other service"));
    Host::AddPhaseHandler(FramePhase::Render, Note("rendered"));
    EXPECT_NO_THROW(frames.StepFrame());
    EXPECT_THAT(journal, ElementsAre("after the throw", "other service", "rendered"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error,
                                 "[test] The game's rewardReceived callback threw: no reward table"));
    EXPECT_TRUE(
        capture.Contains(Engine::LogLevel::Error, "[store] The game's processPurchase callback threw"));
}

}  // namespace

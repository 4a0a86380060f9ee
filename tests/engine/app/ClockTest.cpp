#include <gtest/gtest.h>

#include "engine/app/Clock.h"
#include "engine/app/Host.h"
#include "engine/base/TimeSpan.h"
#include "tests/support/frame/FrameDriver.h"

using Engine::Clock;
using Engine::DateTime;
using Engine::DateTimeKind;

namespace {

class ClockTest : public testing::Test {
protected:
    TestSupport::FrameDriver frames;
};

TEST_F(ClockTest, FrameTimeFollowsTheVirtualClock) {
    frames.StepFrame();
    EXPECT_EQ(Clock::FrameCount(), 1);
    EXPECT_EQ(Clock::DeltaTime(), 0.0f);  // the first frame has nothing to measure from
    frames.StepFrames(3);
    EXPECT_FLOAT_EQ(Clock::DeltaTime(), 1.0f / 60.0f);
    EXPECT_NEAR(Clock::TimeSinceStart(), 3.0 / 60.0, 1e-6);
    EXPECT_EQ(Clock::FrameCount(), 4);
}

TEST_F(ClockTest, TimeScaleAndTheCapApplyToScaledTimeOnly) {
    frames.StepFrame();
    Clock::SetTimeScale(0.5f);
    frames.StepFrame();
    EXPECT_FLOAT_EQ(Clock::DeltaTime(), 0.5f / 60.0f);
    EXPECT_FLOAT_EQ(Clock::UnscaledDeltaTime(), 1.0f / 60.0f);

    Clock::SetTimeScale(1.0f);
    frames.Clock().Advance(600.0);  // ten minutes in the background
    frames.StepFrame();
    EXPECT_FLOAT_EQ(Clock::DeltaTime(), Clock::MaximumDeltaTime);
    EXPECT_NEAR(Clock::UnscaledDeltaTime(), 600.0 + 1.0 / 60.0, 1e-3);
}

TEST_F(ClockTest, WallClockJumpsLeaveMonotonicAndFrameTimeAlone) {
    frames.StepFrame();
    double before = Clock::MonotonicSeconds();
    frames.Clock().SetUtcNow(DateTime(2020, 5, 1, 12, 0, 0, DateTimeKind::Utc));
    frames.StepFrame();
    EXPECT_EQ(Clock::UtcNow().Year(), 2020);
    EXPECT_FLOAT_EQ(Clock::DeltaTime(), 1.0f / 60.0f);
    EXPECT_GT(Clock::MonotonicSeconds(), before);
}

TEST_F(ClockTest, VirtualWallClockAddsSmallStepsExactlyAndKeepsItsLocalOffset) {
    DateTime start = frames.Clock().UtcNow();
    for (int i = 0; i < 60; ++i)
        frames.Clock().Advance(1.0 / 60.0);
    EXPECT_EQ(frames.Clock().UtcNow().Ticks() - start.Ticks(), Engine::TimeSpan::TicksPerSecond);
    frames.Clock().SetLocalOffset(Engine::TimeSpan::FromHours(3));
    EXPECT_EQ(Clock::LocalNow().Hour(), 3);
    EXPECT_EQ(Clock::LocalNow().Kind(), DateTimeKind::Local);
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
}

class BackwardsSource : public Engine::ClockSource {
public:
    double now = 100.0;
    DateTime UtcNow() const override { return DateTime(0, DateTimeKind::Utc); }
    DateTime LocalNow() const override { return DateTime(0, DateTimeKind::Local); }
    double MonotonicSeconds() const override { return now; }
};

TEST_F(ClockTest, MonotonicNeverGoesBackEvenIfTheSourceDoes) {
    BackwardsSource source;
    Clock::SetSource(&source);
    EXPECT_EQ(Clock::MonotonicSeconds(), 100.0);
    source.now = 50.0;
    EXPECT_EQ(Clock::MonotonicSeconds(), 100.0);
    Clock::BeginFrame();
    Clock::BeginFrame();
    EXPECT_EQ(Clock::UnscaledDeltaTime(), 0.0f);
    Clock::SetSource(nullptr);
}

TEST(SystemClockTest, ReportsUtcAndLocalKinds) {
    Engine::SystemClock clock;
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(clock.LocalNow().Kind(), DateTimeKind::Local);
    EXPECT_GE(clock.UtcNow().Year(), 2024);
}

}  // namespace

#include "libs/tav/Timeline.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "libs/core/Ticker.h"
#include "libs/tav/TweenFunc.h"

namespace Tav {
namespace {

using Engine::TimeSpan;
using VardixGames::Core::Ticker;

// Frames go straight to the ticker; each tween reports its rates and completions here.
class TimelineTest : public ::testing::Test {
protected:
    TimelineTest() {
        Ticker::Reset();
        Timeline::ResetDefault();
    }
    ~TimelineTest() override {
        Timeline::ResetDefault();
        Ticker::Reset();
    }

    static void Frames(int count, double seconds = 0.25) {
        for (int i = 0; i < count; ++i)
            Ticker::Tick(TimeSpan::FromSeconds(seconds));
    }

    std::shared_ptr<TweenFunc> Play(float time, std::shared_ptr<Timeline> timeline = nullptr) {
        return TweenFunc::Play(
            time, [this](TweenFunc& t) { rates.push_back(t.rate); }, [this](TweenFunc&) { ++completions; },
            std::move(timeline));
    }

    std::vector<float> rates;
    int completions = 0;
};

TEST_F(TimelineTest, AZeroLengthTweenCompletesInsidePlay) {
    auto tween = Play(0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(rates, std::vector<float>{1});
    int late = 0;
    tween->WhenComplete([&](TweenFunc&) { ++late; });
    Frames(3);
    EXPECT_EQ(late, 0);
}

TEST_F(TimelineTest, ADelayHoldsTheRateAtZero) {
    auto tween = Play(2);
    tween->SetDelay(1).Restart();
    rates.clear();
    Frames(4);
    EXPECT_TRUE(rates.size() <= 1 && (rates.empty() || rates[0] == 0)) << "nothing moves during the delay";
    Frames(4);
    EXPECT_FLOAT_EQ(tween->rate, 0.5f);
    Frames(4);
    EXPECT_EQ(completions, 1);
}

TEST_F(TimelineTest, YoyoLoopsEndAtZeroForEvenCountsAndAtOneForOdd) {
    struct Case {
        int loops;
        std::vector<float> rates;  // every half second
    };
    for (const Case& c : {Case{2, {0.5f, 1, 0.5f, 0}}, Case{3, {0.5f, 1, 0.5f, 0, 0.5f, 1}}}) {
        SCOPED_TRACE(c.loops);
        completions = 0;
        auto tween = Play(1);
        tween->SetLoops(c.loops).Restart();
        rates.clear();
        Frames(2 * c.loops + 2, 0.5);
        EXPECT_EQ(rates, c.rates);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TimelineTest, HalfTimeScaleMakesOneSecondLastTwo) {
    auto slow = std::make_shared<Timeline>(0.5f);
    Play(1, slow);
    Frames(7);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TimelineTest, OneLongFrameAdvancesByAllOfIt) {
    auto tween = Play(2);
    Frames(1, 1.5);
    EXPECT_FLOAT_EQ(tween->rate, 0.75f);
}

TEST_F(TimelineTest, DisposingWithCompletionFiresTheEndOnceAndStops) {
    auto tween = Play(2);
    tween->SetDelay(1);
    Frames(2);
    tween->Dispose(true);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(rates.back(), 1);
    std::size_t seen = rates.size();
    tween->Dispose(true);
    Frames(20);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(rates.size(), seen);
    EXPECT_TRUE(tween->isDisposed);
    EXPECT_EQ(tween->timeline, nullptr);
}

TEST_F(TimelineTest, ATweenNobodyHoldsRunsToItsEnd) {
    Play(1);
    Frames(4);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace Tav

#include "libs/core/Tweeny.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "libs/core/Ticker.h"
#include "tests/libs/core/CoreTest.h"
#include "tests/support/LogCapture.h"

namespace {

using VardixGames::Core::Ticker;
using VardixGames::Core::Tweeny;

class TweenyTest : public CoreTests::CoreTest {
protected:
    void Frame(double seconds) { Ticker::Tick(Engine::TimeSpan::FromSeconds(seconds)); }

    // Records every reported rate and the completions.
    void Watch(Tweeny& tween) {
        tween.OnUpdate([this](Tweeny& t) { rates.push_back(t.rate); });
        tween.OnComplete([this](Tweeny&) { ++completions; });
    }

    std::vector<float> rates;
    int completions = 0;
};

TEST_F(TweenyTest, DelayThenOneLoop) {
    auto tween = Tweeny::Create();
    tween->ResetTime(2.0f).SetDelay(1.0f);
    Watch(*tween);
    tween->Start();
    EXPECT_TRUE(rates.empty());  // still inside the delay
    Frame(0.5);
    EXPECT_TRUE(rates.empty());
    Frame(1.5);
    EXPECT_EQ(rates, std::vector<float>{0.5f});
    Frame(1.0);
    EXPECT_EQ(rates.back(), 1.0f);
    EXPECT_EQ(completions, 1);
    Frame(1.0);  // completed tweens are off the ticker
    EXPECT_EQ(rates.size(), 2u);
}

TEST_F(TweenyTest, LoopsWithAndWithoutYoyo) {
    auto tween = Tweeny::Create();
    tween->ResetTime(1.0f).SetLoops(3);
    Watch(*tween);
    tween->Start();
    for (double step : {0.25, 1.0, 1.0, 1.0})
        Frame(step);
    EXPECT_EQ(rates, (std::vector<float>{0.0f, 0.25f, 0.75f, 0.25f, 1.0f}));
    EXPECT_EQ(completions, 1);

    rates.clear();
    auto even = Tweeny::Create();
    even->ResetTime(1.0f).SetLoops(2, true);
    Watch(*even);
    even->Start();
    Frame(2.0);
    EXPECT_EQ(rates.back(), 0.0f);  // an even number of ping-pong loops ends where it began

    rates.clear();
    auto plain = Tweeny::Create();
    plain->ResetTime(1.0f).SetLoops(2, false);
    Watch(*plain);
    plain->Start();
    Frame(2.5);
    EXPECT_EQ(rates.back(), 1.0f);
}

TEST_F(TweenyTest, ThrowingUpdateStillCompletes) {
    TestSupport::LogCapture capture;
    auto tween = Tweeny::Create();
    tween->ResetTime(1.0f);
    tween->OnUpdate([](Tweeny&) { throw std::runtime_error("boom"); });
    tween->OnComplete([this](Tweeny&) { ++completions; });
    tween->Start();
    Frame(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "boom"));
}

TEST_F(TweenyTest, DisposeWithCompletionReportsTheEndOnce) {
    // Running, still inside a start delay, and past a delay of an odd length.
    for (float delay : {0.0f, 5.0f, 0.3f}) {
        rates.clear();
        completions = 0;
        auto tween = Tweeny::Create();
        tween->ResetTime(4.0f).SetDelay(delay);
        Watch(*tween);
        tween->Start();
        Frame(1.0);
        tween->Dispose(true);
        ASSERT_FALSE(rates.empty()) << delay;
        EXPECT_EQ(rates.back(), 1.0f) << delay;
        EXPECT_EQ(completions, 1) << delay;
        tween->Dispose(true);
        Frame(10.0);
        EXPECT_EQ(completions, 1) << delay;
        EXPECT_TRUE(tween->isDisposed);
    }
    EXPECT_FALSE(Ticker::onSpanTick.HasListeners());
}

TEST_F(TweenyTest, RunningTweenOutlivesItsLastOwner) {
    {
        auto tween = Tweeny::Play(1.0f);
        Watch(*tween);
        tween->Once();
    }
    Frame(0.5);
    Frame(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Ticker::onSpanTick.HasListeners());  // and it is gone afterwards
}

}  // namespace

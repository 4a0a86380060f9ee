#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/base/Lifetime.h"
#include "tests/engine/anim/TweenFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Tween;
using Engine::Tweens;

class TweenTest : public AnimTests::TweenFixture {
protected:
    Tween Linear(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    float value = 0.0f;
};

TEST_F(TweenTest, RunsFromTheValueAtItsStartWithTheDefaultEase) {
    value = 2.0f;
    Tweens::To([this] { return value; }, [this](float v) { value = v; }, 6.0f, 1.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 2.0f + 4.0f * 0.75f);  // out-quad by default
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 6.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DelayHoldsEverythingBackAndTheStartValueIsReadAfterIt) {
    int starts = 0, updates = 0;
    Linear(10.0f, 2.0f).SetDelay(1.0f).OnStart([&] { ++starts; }).OnUpdate([&] { ++updates; });
    Step(0.5f);
    EXPECT_EQ(starts + updates, 0);
    value = 4.0f;  // moved during the delay: the tween starts from here
    Step(1.5f);    // the second beyond the delay counts
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(value, 7.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(updates, 2);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        float afterOneAndAHalf;
        float atEnd;
    };
    const Case cases[] = {
        {LoopType::Restart, 5.0f, 10.0f},
        {LoopType::Yoyo, 5.0f, 0.0f},
        {LoopType::Incremental, 15.0f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Tweens::Reset();
        value = 0.0f;
        int steps = 0, completes = 0;
        Linear(10.0f, 1.0f).SetLoops(2, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completes;
        });
        Step(0.75f);
        Step(0.75f);
        EXPECT_FLOAT_EQ(value, c.afterOneAndAHalf);
        EXPECT_EQ(steps, 1);
        Step(0.75f);
        EXPECT_FLOAT_EQ(value, c.atEnd);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, YoyoGoesBackAlongTheSameEasedPath) {
    Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f)
        .SetEase(Ease::InQuad)
        .SetLoops(2, LoopType::Yoyo);
    Step(0.25f);
    const float forward = value;
    Step(1.5f);  // 0.25 s before the end of the way back
    EXPECT_FLOAT_EQ(value, forward);
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteAndSurviveCompleteCalls) {
    bool completed = false;
    Tween t = Linear(1.0f, 0.5f).SetLoops(-1).OnComplete([&] { completed = true; });
    Step(0.2f, 100);
    t.Complete();
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(t.CompletedLoops(), 40);
    t.Kill(true);  // a loop without end cannot complete: it is only killed
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, SpeedBasedDurationComesFromTheDistance) {
    value = 2.0f;
    Tween t = Linear(12.0f, 5.0f).SetSpeedBased();
    Step(1.0f);
    EXPECT_FLOAT_EQ(t.Duration(), 2.0f);
    EXPECT_FLOAT_EQ(value, 7.0f);
    Step(1.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillAndCompleteSemantics) {
    struct Case {
        const char* name;
        void (*act)(Tween&);
        float value;
        int completes;
    };
    const Case cases[] = {
        {"Kill", [](Tween& t) { t.Kill(); }, 2.5f, 0},
        {"Kill(true)", [](Tween& t) { t.Kill(true); }, 10.0f, 1},
        {"Complete", [](Tween& t) { t.Complete(); }, 10.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tweens::Reset();
        value = 0.0f;
        int completes = 0, kills = 0;
        Tween t = Linear(10.0f, 4.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        Step(1.0f);
        c.act(t);
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_EQ(completes, c.completes);
        EXPECT_EQ(kills, 1);  // completing an auto-killed tween kills it as well
        EXPECT_FALSE(t.IsActive());
        Step(1.0f);
        EXPECT_FLOAT_EQ(value, c.value);
        t.Kill(true);  // a dead handle is harmless
        EXPECT_EQ(completes, c.completes);
    }
}

TEST_F(TweenTest, CompletingATweenStillInItsDelayStartsItFirst) {
    int starts = 0;
    value = 3.0f;
    Linear(5.0f, 1.0f).SetDelay(10.0f).OnStart([&] { ++starts; }).Complete();
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, KillAndCompleteByTarget) {
    int a = 0, b = 0;
    float other = 0.0f;
    Linear(10.0f, 1.0f).SetTarget(&a);
    Linear(10.0f, 1.0f).SetTarget(&a);
    Tween keep = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetTarget(&b);
    EXPECT_EQ(Tweens::Kill(&a, true), 2);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_TRUE(keep.IsActive());
    EXPECT_EQ(Tweens::Kill(&a), 0);
    EXPECT_EQ(Tweens::Complete(&b), 1);
    EXPECT_FLOAT_EQ(other, 1.0f);
}

TEST_F(TweenTest, PauseStopsTheClockPlayResumesIt) {
    Tween t = Linear(10.0f, 1.0f);
    Step(0.25f);
    t.Pause();
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, LinkedTweenDiesSilentlyWithItsObject) {
    auto owner = std::make_unique<Engine::Lifetime>();
    int callbacks = 0;
    Tween t = Linear(10.0f, 1.0f)
                  .SetLink(owner->Watch())
                  .OnUpdate([&] { ++callbacks; })
                  .OnComplete([&] { ++callbacks; })
                  .OnKill([&] { ++callbacks; });
    Step(0.5f);
    EXPECT_EQ(callbacks, 1);
    owner.reset();
    Step(0.5f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(callbacks, 1);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, TimeScales) {
    float unscaled = 0.0f, fast = 0.0f;
    Linear(10.0f, 1.0f);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    Tweens::To([&] { return fast; }, [&](float v) { fast = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetTimeScale(2);
    Tweens::Update(0.0f, 0.25f);  // the game's clock is frozen
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 2.5f);
    Tweens::SetTimeScale(0.5f);
    Tweens::Update(0.2f, 0.2f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FLOAT_EQ(unscaled, 3.5f);
    EXPECT_FLOAT_EQ(fast, 2.0f);
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenOrStartNewOnes) {
    Tween t;
    float second = 0.0f;
    t = Linear(10.0f, 1.0f).OnUpdate([&] {
        t.Kill();
        Tweens::To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    });
    Step(0.5f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FLOAT_EQ(second, 0.0f);  // a tween made during the pass starts with the next frame
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(TweenTest, DeadReceiverCallbacksAreSkipped) {
    auto receiver = std::make_unique<Engine::Lifetime>();
    int calls = 0;
    Linear(1.0f, 1.0f).OnComplete(Engine::Action([&] { ++calls; }).WatchedBy(receiver->Watch()));
    receiver.reset();
    Step(1.0f);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, PunchSwingsAndSettlesOnTheStart) {
    value = 1.0f;
    struct Case {
        float elasticity;
        bool dipsBelow;
    };
    for (const Case c : {Case{1.0f, true}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.elasticity);
        value = 1.0f;
        Tweens::Punch<float>([this] { return value; }, [this](const float& v) { value = v; }, 0.4f, 1.0f, 3,
                             c.elasticity)
            .SetEase(Ease::Linear);
        float low = value, high = value;
        for (int i = 0; i < 99; ++i) {
            Step(0.01f);
            low = std::min(low, value);
            high = std::max(high, value);
        }
        EXPECT_GT(high, 1.2f);
        EXPECT_LE(high, 1.4f);
        EXPECT_EQ(low < 1.0f - 1e-4f, c.dipsBelow);
        Step(0.01f);
        EXPECT_FLOAT_EQ(value, 1.0f);
    }
}

TEST_F(TweenTest, IntegerTweensRoundHalfToEven) {
    int count = 0;
    Tweens::To<int>([&] { return count; }, [&](const int& v) { count = v; }, 10, 1.0f).SetEase(Ease::Linear);
    const std::pair<float, int> steps[] = {{0.25f, 2}, {0.1f, 4}, {0.15f, 5}, {0.5f, 10}};
    for (const auto& [seconds, expected] : steps) {
        Step(seconds);
        EXPECT_EQ(count, expected);
    }
}

TEST_F(TweenTest, AThrowingCallbackKillsOnlyItsOwnTween) {
    TestSupport::LogCapture capture;
    float other = 0.0f;
    Tween failing = Linear(1.0f, 1.0f).OnUpdate([] { throw std::runtime_error("bad handler"); });
    Tween healthy =
        Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_FALSE(failing.IsActive());
    EXPECT_TRUE(healthy.IsActive());
    EXPECT_FLOAT_EQ(other, 0.5f);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Exception, "bad handler"));
}

}  // namespace

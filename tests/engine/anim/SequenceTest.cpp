#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "tests/engine/anim/TweenFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Sequence;
using Engine::Tween;
using Engine::Tweens;

class SequenceTest : public AnimTests::TweenFixture {
protected:
    // A linear tween of values[index] from 0 to 1.
    Tween Track(int index, float duration) {
        return Tweens::To([this, index] { return values[index]; },
                          [this, index](float v) { values[index] = v; }, 1.0f, duration)
            .SetEase(Ease::Linear);
    }

    Engine::Action Note(std::string name) {
        return [this, name] { log.push_back(name); };
    }

    float values[4] = {};
    std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbackTiming) {
    Sequence s = Tweens::NewSequence();
    s.Append(Track(0, 1.0f))
        .Join(Track(1, 0.5f))
        .Append(Track(2, 1.0f))
        .Insert(0.25f, Track(3, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback(Note("end"))
        .InsertCallback(0.0f, Note("start"))
        .OnComplete(Note("complete"));
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    Step(0.25f);
    EXPECT_FLOAT_EQ(values[0], 0.25f);
    EXPECT_FLOAT_EQ(values[1], 0.5f);
    EXPECT_FLOAT_EQ(values[3], 0.0f);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    Step(0.5f);  // 0.75 s: the joined track ended between frames and sits at its end
    EXPECT_FLOAT_EQ(values[1], 1.0f);
    EXPECT_FLOAT_EQ(values[3], 1.0f);
    EXPECT_FLOAT_EQ(values[2], 0.0f);
    Step(0.75f);  // 1.5 s
    EXPECT_FLOAT_EQ(values[0], 1.0f);
    EXPECT_FLOAT_EQ(values[2], 0.5f);
    Step(0.9f);  // 2.4 s: inside the interval
    EXPECT_FLOAT_EQ(values[2], 1.0f);
    EXPECT_EQ(log.size(), 1u);
    Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "end", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

// Each callback keeps its own time when a prepend moves the items around it.
TEST_F(SequenceTest, CallbacksAmongTweensFireAtTheirTimesAfterAPrepend) {
    Sequence s = Tweens::NewSequence();
    s.InsertCallback(0.0f, Note("a"))
        .Append(Track(0, 1.0f))
        .AppendCallback(Note("b"))
        .Prepend(Track(1, 0.5f))
        .InsertCallback(0.25f, Note("c"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Step(0.3f);
    EXPECT_EQ(log, std::vector<std::string>{"c"});
    EXPECT_FLOAT_EQ(values[0], 0.0f);
    Step(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"c", "a"}));
    EXPECT_FLOAT_EQ(values[1], 1.0f);
    Step(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_FLOAT_EQ(values[0], 1.0f);
}

TEST_F(SequenceTest, PrependAndNestedSequencesAndChildDelays) {
    Sequence inner = Tweens::NewSequence();
    inner.AppendInterval(0.5f).Append(Track(2, 1.0f));
    Sequence s = Tweens::NewSequence();
    s.Append(Track(0, 1.0f)).Prepend(Track(1, 0.5f)).Append(inner).Append(Track(3, 1.0f).SetDelay(0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f + 1.0f + 1.5f + 1.5f);

    Step(0.5f);
    EXPECT_FLOAT_EQ(values[1], 1.0f);
    EXPECT_FLOAT_EQ(values[0], 0.0f);
    Step(1.0f);  // 1.5 s
    EXPECT_FLOAT_EQ(values[0], 1.0f);
    Step(1.0f);  // 2.5 s: inner at 1.0, its track half done
    EXPECT_FLOAT_EQ(values[2], 0.5f);
    Step(1.0f);  // 3.5 s: the last track is still in its own delay
    EXPECT_FLOAT_EQ(values[3], 0.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(values[3], 0.5f);
}

TEST_F(SequenceTest, ChildCallbacksRunInsideTheSequence) {
    Sequence s = Tweens::NewSequence();
    s.Append(Track(0, 1.0f).OnStart(Note("a start")).OnComplete(Note("a done")))
        .Append(Track(1, 1.0f).OnStart(Note("b start")));
    Step(0.5f);
    EXPECT_EQ(log, std::vector<std::string>{"a start"});
    Step(0.75f);
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a done", "b start"}));
}

TEST_F(SequenceTest, RestartLoopsRewindTheChildrenAndReplayCallbacks) {
    Sequence s = Tweens::NewSequence();
    s.InsertCallback(0.0f, Note("start")).Append(Track(0, 1.0f)).Append(Track(1, 1.0f)).SetLoops(2);
    Step(1.5f);
    EXPECT_FLOAT_EQ(values[1], 0.5f);
    Step(0.75f);  // 0.25 s into the second loop: everything went back first
    EXPECT_FLOAT_EQ(values[0], 0.25f);
    EXPECT_FLOAT_EQ(values[1], 0.0f);
    EXPECT_EQ(log.size(), 2u);
    Step(2.0f);
    EXPECT_FLOAT_EQ(values[1], 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
    Sequence s = Tweens::NewSequence();
    s.Append(Track(0, 1.0f))
        .AppendCallback(Note("middle"))
        .Append(Track(1, 1.0f))
        .SetLoops(2, LoopType::Yoyo);
    Step(1.5f);
    EXPECT_EQ(log.size(), 1u);
    Step(1.0f);  // 0.5 s back from the end
    EXPECT_FLOAT_EQ(values[1], 0.5f);
    EXPECT_FLOAT_EQ(values[0], 1.0f);
    Step(1.0f);  // crossed the middle going back
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FLOAT_EQ(values[1], 0.0f);
    EXPECT_FLOAT_EQ(values[0], 0.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(values[0], 0.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillWithCompleteJumpsChildrenToTheirEndsWithoutInnerCallbacks) {
    struct Case {
        bool viaComplete;
        bool withCallbacks;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {false, false, {"b done", "complete", "kill"}},
        {true, false, {"b done", "complete", "kill"}},
        {true, true, {"b done", "inner", "complete", "kill"}},
    };
    for (const Case& c : cases) {
        Tweens::Reset();
        log.clear();
        values[0] = values[1] = 0.0f;
        Sequence s = Tweens::NewSequence();
        s.Append(Track(0, 1.0f))
            .Append(Track(1, 1.0f).OnComplete(Note("b done")))
            .AppendCallback(Note("inner"))
            .OnComplete(Note("complete"))
            .OnKill(Note("kill"));
        Step(0.5f);
        if (c.viaComplete) {
            s.Complete(c.withCallbacks);
        } else {
            s.Kill(true);
        }
        EXPECT_FLOAT_EQ(values[0], 1.0f);
        EXPECT_FLOAT_EQ(values[1], 1.0f);
        EXPECT_EQ(log, c.log);
        EXPECT_FALSE(s.IsActive());
    }
}

TEST_F(SequenceTest, PlainKillLeavesValuesWhereTheyAre) {
    Sequence s = Tweens::NewSequence();
    s.Append(Track(0, 1.0f)).Append(Track(1, 1.0f)).OnComplete(Note("complete"));
    Step(0.5f);
    s.Kill();
    Step(1.0f);
    EXPECT_FLOAT_EQ(values[0], 0.5f);
    EXPECT_FLOAT_EQ(values[1], 0.0f);
    EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, ChildrenAreRunByTheSequenceOnlyAndCannotBeKilledAlone) {
    Tween child = Track(0, 1.0f);
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(1.0f).Append(child);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    Step(0.5f);
    EXPECT_FLOAT_EQ(values[0], 0.0f);  // not stepped on its own
    child.Kill();
    Step(1.0f);
    EXPECT_FLOAT_EQ(values[0], 0.5f);
}

TEST_F(SequenceTest, LinkedSequenceDiesSilently) {
    auto owner = std::make_unique<Engine::Lifetime>();
    Sequence s = Tweens::NewSequence();
    s.Append(Track(0, 1.0f))
        .AppendCallback(Note("inner"))
        .OnComplete(Note("complete"))
        .SetLink(owner->Watch());
    Step(0.5f);
    owner.reset();
    Step(1.0f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(values[0], 0.5f);
}

TEST_F(SequenceTest, StartedSequenceRefusesChanges) {
    TestSupport::LogCapture capture;
    Sequence s = Tweens::NewSequence();
    s.Append(Track(0, 1.0f));
    Step(0.1f);
    s.Append(Track(1, 1.0f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "cannot change"));
}

TEST_F(SequenceTest, EmptySequenceCompletesOnItsFirstFrame) {
    Sequence s = Tweens::NewSequence();
    s.InsertCallback(0.0f, Note("now")).OnComplete(Note("complete"));
    Step(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"now", "complete"}));
}

}  // namespace

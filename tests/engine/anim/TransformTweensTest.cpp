#include "engine/anim/TransformTweens.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/Tweens.h"
#include "engine/app/Clock.h"
#include "engine/app/Host.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/support/FreshGame.h"

namespace {

using Engine::Ease;
using Engine::GameObject;
using Engine::TransformTweens;
using Engine::Tween;
using Engine::Tweens;
using Engine::Vector2;
using Engine::Vector3;

// Frames through the host, so tweens run in their own phase on the virtual clock (frames stay
// below the clock's cap on one frame's length).
class TransformTweensTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::FreshGame::Reset();
        Engine::Clock::SetSource(&clock);
        Frame(0.0);
        object = GameObject::Create("card");
    }
    void TearDown() override { TestSupport::FreshGame::Reset(); }
    void Frame(double seconds, int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            Engine::Host::RunFrame();
        }
    }
    Engine::RectTransform& Rt() { return object->Transform(); }

    Engine::VirtualClock clock;
    GameObject* object = nullptr;
};

TEST_F(TransformTweensTest, ShorthandsEachMoveOneSideOfThePlacement) {
    Rt().SetLocalRotationZ(30.0f);
    TransformTweens::Scale(Rt(), 2.0f, 1.0f).SetEase(Ease::Linear);
    TransformTweens::AnchorPos(Rt(), Vector2(100.0f, -50.0f), 1.0f).SetEase(Ease::Linear);
    TransformTweens::RotateZ(Rt(), 30.0f + 720.0f, 1.0f).SetEase(Ease::Linear);
    Frame(0.25, 2);
    EXPECT_EQ(Rt().LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(Rt().AnchoredPosition(), Vector2(50.0f, -25.0f));
    EXPECT_FLOAT_EQ(Rt().LocalRotationZ(), 30.0f + 360.0f);  // the long way round
    Frame(0.25, 2);
    EXPECT_FLOAT_EQ(Rt().LocalRotationZ(), 750.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    TransformTweens::LocalMove(Rt(), Vector3(10.0f, 20.0f, 0.0f), 0.5f).SetEase(Ease::Linear);
    Frame(0.25, 2);
    EXPECT_EQ(Rt().LocalPosition(), Vector3(10.0f, 20.0f, 0.0f));
}

TEST_F(TransformTweensTest, DestroyingTheObjectKillsItsTweensWithoutCallbacks) {
    int callbacks = 0;
    Tween own = TransformTweens::Scale(Rt(), 2.0f, 1.0f).OnComplete([&] { ++callbacks; }).OnKill([&] {
        ++callbacks;
    });
    float value = 0.0f;
    Tween linked = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                       .SetLink(*object)
                       .OnComplete([&] { ++callbacks; });
    Engine::Sequence sequence = Tweens::NewSequence();
    sequence.AppendInterval(0.5f).AppendCallback([&] { ++callbacks; }).SetLink(*object);
    Frame(0.25);
    const float valueAtDestroy = value;
    Engine::Scene::Destroy(object);
    Frame(1.0, 2);
    EXPECT_FALSE(own.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(callbacks, 0);
    EXPECT_FLOAT_EQ(value, valueAtDestroy);
}

// Writes straight into the object's placement, as a screen's own tweens do: only the link guards it.
Tween RawScale(GameObject& owner, float end) {
    Engine::RectTransform* t = &owner.Transform();
    return Tweens::To<Vector3>([t] { return t->LocalScale(); },
                               [t](const Vector3& v) { t->SetLocalScale(v); }, Vector3(end, end, end), 1.0f)
        .SetLink(owner);
}

TEST_F(TransformTweensTest, ATweenWhoseObjectIsGoneWritesAndCallsNothingOnEveryPath) {
    struct Tweened {
        Tween linked;
        Engine::Sequence linkedSequence;
        Engine::Sequence parentOfLinked;  // not linked itself: only its child dies
    };
    struct Case {
        const char* path;
        std::function<void(Tweened&, GameObject*)> end;
    };
    const Case cases[] = {
        {"kill with complete", [](Tweened& t, GameObject*) { t.linked.Kill(true); }},
        {"complete", [](Tweened& t, GameObject*) { t.linked.Complete(true); }},
        {"kill by target with complete", [](Tweened&, GameObject* key) { Tweens::Kill(key, true); }},
        {"complete by target", [](Tweened&, GameObject* key) { Tweens::Complete(key); }},
        {"kill all with complete", [](Tweened&, GameObject*) { Tweens::KillAll(true); }},
        {"sequence kill with complete", [](Tweened& t, GameObject*) { t.linkedSequence.Kill(true); }},
        {"sequence complete", [](Tweened& t, GameObject*) { t.linkedSequence.Complete(true); }},
        {"sequence child", [](Tweened& t, GameObject*) { t.parentOfLinked.Complete(true); }},
        {"update", [](Tweened&, GameObject*) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        GameObject* panel = GameObject::Create("panel");
        int calls = 0;
        const auto count = [&] { ++calls; };
        Tweened t;
        t.linked =
            RawScale(*panel, 2.0f).SetTarget(static_cast<const void*>(panel)).OnComplete(count).OnKill(count);
        t.linkedSequence = Tweens::NewSequence();
        t.linkedSequence.Append(RawScale(*panel, 3.0f).OnComplete(count))
            .AppendCallback(count)
            .OnComplete(count)
            .SetLink(*panel);
        t.parentOfLinked = Tweens::NewSequence();
        t.parentOfLinked.Append(RawScale(*panel, 4.0f).OnUpdate(count).OnComplete(count));
        Frame(0.25);
        // Freed at the end of a frame; panels that close before the next tween phase end its tweens.
        Engine::Scene::Destroy(panel);
        Engine::Scene::ProcessDestroys();
        calls = 0;
        c.end(t, panel);
        Frame(1.0, 2);
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(t.linked.IsActive());
        EXPECT_FALSE(t.linkedSequence.IsActive());
        Tweens::Reset();
    }
}

TEST_F(TransformTweensTest, KillAndCompleteAllTweensOfATransform) {
    GameObject* other = GameObject::Create("other");
    TransformTweens::Scale(Rt(), 3.0f, 1.0f);
    TransformTweens::AnchorPos(Rt(), Vector2(8.0f, 8.0f), 1.0f);
    Tween untouched = TransformTweens::Scale(other->Transform(), 3.0f, 1.0f);
    Frame(0.1);
    EXPECT_EQ(Tweens::Kill(&Rt(), true), 2);
    EXPECT_EQ(Rt().LocalScale(), Vector3(3.0f, 3.0f, 3.0f));
    EXPECT_EQ(Rt().AnchoredPosition(), Vector2(8.0f, 8.0f));
    EXPECT_TRUE(untouched.IsActive());
}

TEST_F(TransformTweensTest, SpeedBasedEndlessTurnRestartsEveryFullCircle) {
    Rt().SetLocalRotationZ(10.0f);
    TransformTweens::RotateZ(Rt(), 10.0f + 360.0f, 90.0f)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .SetLoops(-1)
        .SetLink(*object);
    Frame(0.25, 20);  // 5 s at 90 degrees per second: one turn and a quarter
    EXPECT_NEAR(Rt().LocalRotationZ(), 100.0f, 1e-3f);
}

TEST_F(TransformTweensTest, PunchScaleReturnsToTheScaleItStartedFrom) {
    Rt().SetLocalScale(Vector3(2.0f, 2.0f, 1.0f));
    TransformTweens::PunchScale(Rt(), Vector3(0.4f, 0.4f, 0.4f), 0.2f, 1, 1.0f);
    Frame(0.05);
    EXPECT_GT(Rt().LocalScale().x, 2.0f);
    Frame(0.05, 3);
    EXPECT_EQ(Rt().LocalScale(), Vector3(2.0f, 2.0f, 1.0f));
}

TEST_F(TransformTweensTest, UnscaledTweensRunWhileTheGameIsFrozen) {
    Engine::Clock::SetTimeScale(0.0f);
    TransformTweens::Scale(Rt(), 2.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    TransformTweens::AnchorPos(Rt(), Vector2(10.0f, 0.0f), 1.0f);
    Frame(0.25, 2);
    EXPECT_FLOAT_EQ(Rt().LocalScale().x, 1.5f);
    EXPECT_EQ(Rt().AnchoredPosition(), Vector2());
}

// Puts the scale back every frame in its update; tweens run after component updates and win.
class ScaleKeeper : public Engine::Component {
protected:
    void Update() override { Transform().SetLocalScale(Vector3(1.0f, 1.0f, 1.0f)); }
};

TEST_F(TransformTweensTest, TweensRunAfterComponentUpdatesInTheFrame) {
    object->AddComponent<ScaleKeeper>();
    TransformTweens::Scale(Rt(), 3.0f, 1.0f).SetEase(Ease::Linear);
    Frame(0.25);
    EXPECT_FLOAT_EQ(Rt().LocalScale().x, 1.5f);
}

}  // namespace

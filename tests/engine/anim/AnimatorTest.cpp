#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/support/FreshGame.h"

namespace {

using Engine::Animator;
using Engine::AnimatorState;
using Condition = Engine::Animator::Condition;

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::FreshGame::Reset();
        animator = Engine::GameObject::Create("piggy")->AddComponent<Animator>();
        animator->onStateEnd = [this](const std::string& name) { ended.push_back(name); };
    }
    void TearDown() override { TestSupport::FreshGame::Reset(); }

    // Steps the animator and the tweens it runs.
    void Step(float seconds, int count = 1) {
        for (int i = 0; i < count; ++i) {
            animator->Step(seconds);
            Engine::Tweens::Update(seconds, seconds);
        }
    }

    AnimatorState Named(std::string name, float length = 0.0f, bool loop = false) {
        AnimatorState state;
        state.name = std::move(name);
        state.length = length;
        state.loop = loop;
        return state;
    }

    Animator* animator = nullptr;
    std::vector<std::string> ended;
};

TEST_F(AnimatorTest, TriggersBoolsAndFloatsMoveBetweenStates) {
    animator->AddState(Named("Idle", 1.0f, true));
    animator->AddState(Named("Active", 1.0f, true));
    animator->AddState(Named("Full", 1.0f, true));
    animator->AddTransition({"", "Active", {{"Active"}}, false});
    animator->AddTransition(
        {"Active", "Full", {{"full", Condition::Kind::If}, {"coins", Condition::Kind::Greater, 9}}});
    animator->AddTransition({"Full", "Idle", {{"full", Condition::Kind::IfNot}}});
    Step(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Idle");

    animator->SetTrigger(Animator::StringToHash("Active"));
    Step(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Active");
    Step(0.1f);  // the trigger was used up: "any state" does not re-enter
    EXPECT_FLOAT_EQ(animator->StateTime(), 0.1f);

    animator->SetBool("full", true);
    animator->SetFloat("coins", 9.0f);
    Step(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Active");
    animator->SetFloat("coins", 10.0f);
    Step(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Full");
    animator->SetBool("full", false);
    Step(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Idle");

    animator->SetTrigger("Active");
    animator->ResetTrigger("Active");
    Step(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, EndOfStateEventAndExitTransitions) {
    animator->AddState(Named("Add", 0.5f));
    animator->AddState(Named("Idle", 0.25f, true));
    animator->AddTransition({"Add", "Idle", {}, true});
    Step(0.2f, 2);
    EXPECT_EQ(animator->CurrentState(), "Add");
    EXPECT_TRUE(ended.empty());
    Step(0.2f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(ended, std::vector<std::string>{"Add"});
    Step(0.1f, 5);  // a looping state reports each end
    EXPECT_EQ(ended, (std::vector<std::string>{"Add", "Idle", "Idle"}));
}

TEST_F(AnimatorTest, StatesPlayFramesCuesAndTweensAndStopThemOnLeaving) {
    std::vector<int> frames;
    int sounds = 0;
    float glow = 0.0f;
    AnimatorState shine = Named("Shine");
    shine.frames.push_back({3, 0.2f, [&](int f) { frames.push_back(f); }});
    shine.cues.push_back({0.3f, [&] { ++sounds; }});
    shine.tweens.push_back([&] {
        glow = 0.0f;
        return Engine::Tweens::To([&] { return glow; }, [&](float v) { glow = v; }, 1.0f, 1.0f)
            .SetEase(Engine::Ease::Linear);
    });
    animator->AddState(std::move(shine));
    animator->AddState(Named("Off"));
    animator->AddTransition({"", "Off", {{"off"}}});

    Step(0.1f, 5);
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(sounds, 1);
    EXPECT_FLOAT_EQ(glow, 0.5f);
    EXPECT_TRUE(ended.empty());  // 0.6 s: the three frames are the longest track
    EXPECT_FLOAT_EQ(animator->StateTime(), 0.5f);

    animator->SetTrigger("off");
    Step(0.1f);
    const float stopped = glow;
    Step(0.1f, 3);
    EXPECT_FLOAT_EQ(glow, stopped);
    EXPECT_EQ(animator->CurrentState(), "Off");
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndDestroyingTheObjectStopsItsTweens) {
    float value = 0.0f;
    AnimatorState grow = Named("Grow");
    grow.tweens.push_back(
        [&] { return Engine::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f); });
    animator->AddState(Named("Idle"));
    animator->AddState(std::move(grow));
    animator->Play("Grow");
    animator->Play("Missing");
    EXPECT_EQ(animator->CurrentState(), "Grow");
    Engine::Tweens::Update(0.25f, 0.25f);
    const float before = value;
    Engine::Scene::Destroy(&animator->Object());
    Engine::Tweens::Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(value, before);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

}  // namespace

#include "libs/ui/blocks/AnimatedBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/libs/ui/support/WidgetFrame.h"

namespace VardixGames::UI {
namespace {

// A block with one part per animation kind, each at its own layout place and scale.
class AnimatedBlockTest : public ::testing::Test {
protected:
    AnimatedBlockTest() {
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        blockObject = Engine::GameObject::Create("Block", canvas);
        blockObject->SetActive(false);
        block = blockObject->AddComponent<AnimatedBlock>();
        const Animation kinds[] = {Animation::FadeIn, Animation::FadeInFromBottom, Animation::FadeInWithScale,
                                   Animation::ScalePunch};
        for (int i = 0; i < 4; ++i) {
            Engine::GameObject* part = Engine::GameObject::Create("Part", blockObject);
            part->AddComponent<Engine::Image>();
            part->Transform().SetAnchoredPosition({10.0f * i, 20});
            part->Transform().SetLocalScale({2, 2, 1});
            parts.push_back(part);
            block->animations.push_back({part, kinds[i], 0.1f * i, 0.5f, {}, {}});
        }
        Driver().StepFrame();
    }

    TestSupport::FrameDriver& Driver() { return frame.Driver(); }

    static float Opacity(const Engine::GameObject& part) {
        const auto* group = part.GetComponent<Engine::CanvasGroup>();
        return group && group->Enabled() ? group->Alpha() : 1.0f;
    }
    void ExpectAtRest() const {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const Engine::RectTransform& t = parts[i]->Transform();
            EXPECT_FLOAT_EQ(t.AnchoredPosition().x, 10.0f * i);
            EXPECT_FLOAT_EQ(t.AnchoredPosition().y, 20);
            EXPECT_FLOAT_EQ(t.LocalScale().x, 2);
            EXPECT_FLOAT_EQ(t.LocalScale().y, 2);
            const auto* group = parts[i]->GetComponent<Engine::CanvasGroup>();
            ASSERT_NE(group, nullptr);
            EXPECT_FALSE(group->Enabled());
        }
    }

    TestSupport::WidgetFrame frame;
    Engine::GameObject* blockObject = nullptr;
    AnimatedBlock* block = nullptr;
    std::vector<Engine::GameObject*> parts;
};

TEST_F(AnimatedBlockTest, ShowStartsEveryKindFromItsStartValuesAndEndsAtTheLayout) {
    block->Show();
    EXPECT_TRUE(blockObject->ActiveSelf());
    // The fades are transparent at once; the punch waits for its delay untouched.
    EXPECT_FLOAT_EQ(Opacity(*parts[0]), 0);
    EXPECT_FLOAT_EQ(Opacity(*parts[1]), 0);
    EXPECT_FLOAT_EQ(Opacity(*parts[2]), 0);
    EXPECT_FLOAT_EQ(Opacity(*parts[3]), 1);
    EXPECT_FLOAT_EQ(parts[3]->Transform().LocalScale().x, 2);

    Driver().StepSeconds(0.15);
    EXPECT_GT(Opacity(*parts[0]), 0);
    EXPECT_LT(Opacity(*parts[0]), 1);
    // Still rising from below, starting at 128 under its place.
    EXPECT_LT(parts[1]->Transform().AnchoredPosition().y, 20);
    EXPECT_GT(parts[1]->Transform().AnchoredPosition().y, 20 - 128);
    EXPECT_FLOAT_EQ(parts[2]->Transform().LocalScale().x, 2);  // only the opacity changes before the delay

    Driver().StepSeconds(1.0);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
    ExpectAtRest();
}

TEST_F(AnimatedBlockTest, ActivationShowsOnceAndAShowDoesNotDoubleStart) {
    blockObject->SetActive(true);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 4);
    block->Hide();
    block->Show();
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 4);
    block->showOnActive = false;
    block->Hide();
    blockObject->SetActive(true);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

TEST_F(AnimatedBlockTest, ASecondShowRestartsFromTheStartAndKeepsTheLayoutState) {
    block->Show();
    Driver().StepSeconds(0.45);
    block->Show();
    EXPECT_FLOAT_EQ(Opacity(*parts[0]), 0);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 4);
    Driver().StepSeconds(0.3);
    // The first show's tween would have ended here and reset the target mid-animation.
    EXPECT_LT(Opacity(*parts[0]), 1);
    EXPECT_LT(parts[1]->Transform().AnchoredPosition().y, 20);
    Driver().StepSeconds(1.0);
    ExpectAtRest();
}

TEST_F(AnimatedBlockTest, HidingMidAnimationRestoresEveryTargetAndKillsTheTweens) {
    block->Show();
    Driver().StepSeconds(0.35);
    block->Hide();
    EXPECT_FALSE(blockObject->ActiveSelf());
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
    ExpectAtRest();
}

TEST_F(AnimatedBlockTest, AHiddenParentStopsTheAnimationsToo) {
    block->Show();
    Driver().StepSeconds(0.2);
    blockObject->Parent()->SetActive(false);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
    ExpectAtRest();
}

TEST_F(AnimatedBlockTest, ATargetsOwnGroupFadesToItsOpacityAndRestsThere) {
    auto* own = parts[0]->AddComponent<Engine::CanvasGroup>();
    own->SetAlpha(0.5f);
    block->Show();
    EXPECT_FLOAT_EQ(own->Alpha(), 0);
    float highest = 0;
    for (int i = 0; i < 40; ++i) {
        Driver().StepFrame();
        highest = std::max(highest, own->Alpha());
    }
    EXPECT_LE(highest, 0.5f);
    EXPECT_FLOAT_EQ(own->Alpha(), 0.5f);
    EXPECT_TRUE(own->Enabled());
    EXPECT_EQ(parts[0]->GetComponents<Engine::CanvasGroup>().size(), 1u);
}

TEST_F(AnimatedBlockTest, APunchOvershootsThenSettlesOnTheLayoutScale) {
    block->Show();
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        Driver().StepFrame();
        highest = std::max(highest, parts[3]->Transform().LocalScale().x);
    }
    EXPECT_GT(highest, 2.1f);
    EXPECT_FLOAT_EQ(parts[3]->Transform().LocalScale().x, 2);
}

TEST_F(AnimatedBlockTest, AGoneTargetEndsItsTweenQuietly) {
    block->Show();
    Engine::Scene::Destroy(parts[0]);
    Driver().StepSeconds(1.0);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
    block->Hide();
}

struct TotalTimeCase {
    std::vector<std::pair<float, float>> delayAndDuration;
    float total;
};

class AnimatedBlockTotalTime : public ::testing::TestWithParam<TotalTimeCase> {};

TEST_P(AnimatedBlockTotalTime, IsTheLatestEnd) {
    AnimatedBlock block;
    for (const auto& [delay, duration] : GetParam().delayAndDuration)
        block.animations.push_back({{}, Animation::FadeIn, delay, duration, {}, {}});
    EXPECT_FLOAT_EQ(block.GetTotalTime(), GetParam().total);
}

INSTANTIATE_TEST_SUITE_P(Lists, AnimatedBlockTotalTime,
                         ::testing::Values(TotalTimeCase{{}, 0},
                                           TotalTimeCase{{{0.2f, 0.3f}, {0, 0.4f}}, 0.5f},
                                           TotalTimeCase{{{1, 0.25f}}, 1.25f}));

}  // namespace
}  // namespace VardixGames::UI

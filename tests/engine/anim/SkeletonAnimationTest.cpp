#include "engine/anim/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "tests/support/FreshGame.h"

namespace {

using Engine::SkeletonAnimation;
using Channel = SkeletonAnimation::Channel;

// A box whose lid rises and turns, and a star that appears once the lid is off.
class SkeletonAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::FreshGame::Reset();
        Engine::GameObject* root = Engine::GameObject::Create("box");
        skeleton = root->AddComponent<SkeletonAnimation>();
        lid = Engine::GameObject::Create("lid", root);
        lidImage = lid->AddComponent<Engine::Image>();
        star = Engine::GameObject::Create("star", root);
        starImage = Engine::GameObject::Create("picture", star)->AddComponent<Engine::Image>();
        skeleton->AddBone("lid", *lid);
        skeleton->AddBone("star", *star);
        skeleton->AddSlot("lid", *lid, *lidImage);
        skeleton->AddSlot("star", *star, *starImage);
        SkeletonAnimation::Animation open;
        open.duration = 2;
        open.bones = {{"lid", Channel::Y, {{0, 0}, {1, 100}}},
                      {"lid", Channel::Rotation, {{0.5f, 0}, {1, 30}}},
                      {"star", Channel::Active, {{0, 0}, {1, 1}}}};
        open.slots = {{"star", {{1, 0}, {1.5f, 1}}}};
        skeleton->AddAnimation("open", open);
        skeleton->AddSkin("box_blue", {{"lid", Engine::Color::FromRgb(0x4A7BD0)}});
    }
    void TearDown() override { TestSupport::FreshGame::Reset(); }

    SkeletonAnimation* skeleton = nullptr;
    Engine::GameObject* lid = nullptr;
    Engine::GameObject* star = nullptr;
    Engine::Image* lidImage = nullptr;
    Engine::Image* starImage = nullptr;
};

TEST_F(SkeletonAnimationTest, KeysAreLinearBetweenAndHeldAfterTheLastOneWhilePlayingOnce) {
    ASSERT_TRUE(skeleton->PlayOnce(0, "open"));
    struct Case {
        float step;
        float lidY;
        float lidTurn;
        bool starActive;
        float starAlpha;
    };
    const Case cases[] = {
        {0, 0, 0, false, 0},       {0.25f, 25, 0, false, 0},     {0.5f, 75, 15, false, 0},
        {0.25f, 100, 30, true, 0}, {0.25f, 100, 30, true, 0.5f}, {0.25f, 100, 30, true, 1},
        {5, 100, 30, true, 1},
    };
    for (const Case& c : cases) {
        skeleton->Step(c.step);
        EXPECT_FLOAT_EQ(lid->Transform().AnchoredPosition().y, c.lidY);
        EXPECT_FLOAT_EQ(lid->Transform().LocalRotationZ(), c.lidTurn);
        EXPECT_EQ(skeleton->IsBoneActive("star"), c.starActive);
        EXPECT_FLOAT_EQ(skeleton->SlotAlpha("star"), c.starAlpha);
    }
    EXPECT_FALSE(skeleton->IsPlaying());
}

TEST_F(SkeletonAnimationTest, AClearedAttachmentDrawsNothingButItsSlotKeepsItsAlpha) {
    skeleton->PlayOnce(0, "open");
    skeleton->ClearAttachment("star");
    skeleton->Step(1.5f);
    EXPECT_FALSE(starImage->Object().ActiveSelf());
    EXPECT_TRUE(skeleton->IsBoneActive("star"));
    EXPECT_FLOAT_EQ(skeleton->SlotAlpha("star"), 1);
}

TEST_F(SkeletonAnimationTest, SkinsColourTheirSlotsAndOnlyKnownSkinsAndTrackZeroAreTaken) {
    EXPECT_TRUE(skeleton->SetSkin("box_blue"));
    EXPECT_EQ(lidImage->GetColor(), Engine::Color::FromRgb(0x4A7BD0));
    EXPECT_FALSE(skeleton->SetSkin("box_red"));
    EXPECT_EQ(skeleton->CurrentSkin(), "box_blue");
    EXPECT_FALSE(skeleton->PlayOnce(1, "open"));
    EXPECT_FALSE(skeleton->PlayOnce(0, "close"));
    EXPECT_FALSE(skeleton->IsPlaying());
    EXPECT_FLOAT_EQ(skeleton->SlotAlpha("nothing"), 0);
    EXPECT_FALSE(skeleton->IsBoneActive("nothing"));
}

}  // namespace

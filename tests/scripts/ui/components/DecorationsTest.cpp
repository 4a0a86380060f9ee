#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "scripts/ui/components/EffectController.h"
#include "scripts/ui/components/SimpleAnimator.h"
#include "scripts/ui/components/TweenRotateLoopZ.h"
#include "scripts/ui/components/TweenScaleLoop.h"
#include "tests/libs/ui/support/WidgetFrameTest.h"

namespace Game {
namespace {

using Engine::GameObject;

class DecorationsTest : public TestSupport::WidgetFrameTest {};

TEST_F(DecorationsTest, TheAnimatorFadesInAfterItsDelay) {
    GameObject* object = GameObject::Create("Glow");
    auto* image = object->AddComponent<Engine::Image>();
    auto* animator = object->AddComponent<::Core::SimpleAnimator>();
    animator->image = image;
    animator->alpha = {1, 1};
    animator->fadeAlphaTime = 1;
    animator->fadeDelay = 0.5f;
    StepTo(0.45);
    EXPECT_EQ(image->GetColor().a, 0);
    StepTo(1.0);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 0.05f);
    StepTo(1.55);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1);
}

TEST_F(DecorationsTest, TheAnimatorPulsesTheScaleOnTheWave) {
    GameObject* object = GameObject::Create("Pulse");
    auto* animator = object->AddComponent<::Core::SimpleAnimator>();
    animator->changeScale = true;
    animator->scale = {1, 1};
    animator->scaleX = {1, 2};
    animator->time = -1.5707964f;  // the wave's lowest point
    StepTo(0.02);
    EXPECT_NEAR(object->Transform().LocalScale().x, 1, 0.01f);
    EXPECT_EQ(object->Transform().LocalScale().z, 0);
}

TEST_F(DecorationsTest, AnEffectRemovesItsObjectOneSecondAfterItPlays) {
    GameObject* effect = GameObject::Create("Burst");
    effect->AddComponent<EffectController>()->PlayEffect();
    Engine::LifeWatch watch = effect->LifeWatch();
    StepTo(0.95);
    EXPECT_TRUE(watch.IsAlive());
    StepTo(1.05);
    EXPECT_FALSE(watch.IsAlive());
}

TEST_F(DecorationsTest, TheLoopsTurnAndPulseWithoutEnd) {
    GameObject* wheel = GameObject::Create("Wheel");
    wheel->AddComponent<TweenRotateLoopZ>()->speed = 360;
    GameObject* heart = GameObject::Create("Heart");
    heart->AddComponent<TweenScaleLoop>()->speed = 0.2f;
    // The scale travels 0.1 on each axis, a distance of 0.1 x sqrt(3): 0.866 s at 0.2 a second.
    StepTo(0.27);
    EXPECT_NEAR(wheel->Transform().LocalRotationZ(), 90, 8);
    EXPECT_NEAR(heart->Transform().LocalScale().x, 1.029f, 0.005f);
    StepTo(1.75);
    EXPECT_LT(wheel->Transform().LocalRotationZ(), 360) << "each turn starts again";
    EXPECT_NEAR(heart->Transform().LocalScale().x, 1.0f, 0.02f) << "and back";
}

}  // namespace
}  // namespace Game

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "libs/tav/ImageAnimator.h"
#include "libs/tav/LoadingWheel.h"
#include "libs/tav/PerlinNoise.h"
#include "libs/tav/ShakeContainer.h"
#include "tests/libs/ui/support/WidgetFrameTest.h"

namespace Tav {
namespace {

using Engine::GameObject;

std::vector<std::shared_ptr<Engine::Sprite>> Sprites(int count) {
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    for (int i = 0; i < count; ++i)
        sprites.push_back(std::make_shared<Engine::Sprite>(nullptr));
    return sprites;
}

class TavDecorationsTest : public TestSupport::WidgetFrameTest {};

TEST_F(TavDecorationsTest, AnImageAnimatorPlaysOnceAndStopsOnTheLastSprite) {
    GameObject* object = GameObject::Create("Sparkle");
    auto* animator = object->AddComponent<ImageAnimator>();
    animator->image = object->AddComponent<Engine::Image>();
    animator->sprites = Sprites(3);
    int completions = 0;
    animator->completeHandler = [&] { ++completions; };
    animator->Play();
    std::vector<const Engine::Sprite*> shown{animator->image->GetSprite().get()};
    StepTo(0.7);
    EXPECT_EQ(animator->image->GetSprite(), animator->sprites[2]);
    EXPECT_FALSE(animator->isPlaying);
    EXPECT_EQ(completions, 1);
    StepTo(1.5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(animator->image->GetSprite(), animator->sprites[2]);
}

TEST_F(TavDecorationsTest, ALoadingWheelWithAnImageStepsSpritesWithoutTurning) {
    GameObject* object = GameObject::Create("Wheel");
    auto* wheel = object->AddComponent<LoadingWheel>();
    wheel->image = object->AddComponent<Engine::Image>();
    wheel->sprites = Sprites(2);
    StepTo(1);
    EXPECT_EQ(object->Transform().LocalRotationZ(), 0);
    EXPECT_NE(wheel->image->GetSprite(), nullptr);
}

TEST_F(TavDecorationsTest, ALoadingWheelWithoutAnImageJumpsAThirdOfATurnPerStep) {
    GameObject* object = GameObject::Create("Wheel");
    object->AddComponent<LoadingWheel>();
    StepTo(0.19);
    EXPECT_EQ(object->Transform().LocalRotationZ(), 0);
    StepTo(0.24);
    EXPECT_EQ(object->Transform().LocalRotationZ(), 120);
    StepTo(0.44);
    EXPECT_EQ(object->Transform().LocalRotationZ(), 240);
}

TEST_F(TavDecorationsTest, AWheelWithoutAStepTimeTurnsSmoothly) {
    GameObject* object = GameObject::Create("Wheel");
    auto* wheel = object->AddComponent<LoadingWheel>();
    wheel->stepTime = 0;
    StepTo(1.01);
    EXPECT_NEAR(object->Transform().LocalRotationZ(), 120, 4);
}

TEST_F(TavDecorationsTest, AShakeFadesOutBackAtTheOrigin) {
    GameObject* object = GameObject::Create("Panel");
    auto* shake = object->AddComponent<ShakeContainer>();
    shake->seed = {3.5f, 7.25f};
    shake->Shake(1);
    bool moved = false;
    while (elapsed < 0.9) {
        StepTo(elapsed + 0.05);
        moved = moved || object->Transform().LocalPosition().y != 0;
    }
    EXPECT_TRUE(moved);
    StepTo(1.1);
    EXPECT_EQ(object->Transform().LocalPosition(), (Engine::Vector3{0, 0, 0}));
    StepTo(1.5);
    EXPECT_EQ(object->Transform().LocalPosition(), (Engine::Vector3{0, 0, 0}));
}

TEST(PerlinNoiseTest, StaysWithinZeroAndOneAndIsSmooth) {
    float low = 1;
    float high = 0;
    for (int i = 0; i < 2000; ++i) {
        float x = static_cast<float>(i) * 0.137f - 50;
        float value = PerlinNoise::At(x, x * 0.71f + 3);
        low = std::min(low, value);
        high = std::max(high, value);
        EXPECT_NEAR(PerlinNoise::At(x + 0.001f, x * 0.71f + 3), value, 0.01f);
    }
    EXPECT_GE(low, 0);
    EXPECT_LE(high, 1);
    EXPECT_LT(low, 0.3f);
    EXPECT_GT(high, 0.7f);
    EXPECT_FLOAT_EQ(PerlinNoise::At(4, 9), 0.5f) << "zero at the lattice points";
}

}  // namespace
}  // namespace Tav

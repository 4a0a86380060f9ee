#include "engine/anim/ParticleSystem.h"

#include "engine/anim/ParticleRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "tests/support/FreshGame.h"

namespace {

using Engine::ParticleSystem;
using Engine::Vector2;

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::FreshGame::Reset();
        object = Engine::GameObject::Create("confetti");
        object->SetActive(false);  // set up before it wakes
        system = object->AddComponent<ParticleSystem>();
    }
    void TearDown() override { TestSupport::FreshGame::Reset(); }

    void Wake() { object->SetActive(true); }
    void Simulate(float seconds, int count = 1) {
        for (int i = 0; i < count; ++i)
            system->Simulate(seconds);
    }

    Engine::GameObject* object = nullptr;
    ParticleSystem* system = nullptr;
};

TEST_F(ParticleSystemTest, BurstsAndRateEmitOnTime) {
    system->settings.bursts = {{0.0f, 5}, {0.5f, 3}};
    system->settings.rate = 10.0f;
    system->settings.lifetime = 10.0f;
    Wake();
    Simulate(0.1f);
    EXPECT_EQ(system->Particles().size(), 5u + 1u);
    Simulate(0.1f, 4);
    EXPECT_EQ(system->Particles().size(), 5u + 5u + 3u);
    Simulate(0.1f, 6);  // the cycle of one second has ended
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_EQ(system->Particles().size(), 5u + 10u + 3u);
}

TEST_F(ParticleSystemTest, LoopingCyclesRepeatTheirBursts) {
    system->settings.bursts = {{0.0f, 2}};
    system->settings.duration = 0.5f;
    system->settings.loop = true;
    system->settings.lifetime = 10.0f;
    Wake();
    Simulate(0.3f, 3);  // cycles begin at 0 and 0.5
    EXPECT_EQ(system->Particles().size(), 4u);
    EXPECT_TRUE(system->IsEmitting());
}

TEST_F(ParticleSystemTest, ParticlesFlyFallAndChangeOverTheirLifetime) {
    system->settings.bursts = {{0.0f, 1}};
    system->settings.startSpeed = 100.0f;
    system->settings.direction = 0.0f;
    system->settings.gravity = Vector2(0.0f, -50.0f);
    system->settings.startSize = 10.0f;
    system->settings.sizeOverLifetime = Engine::Curve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    system->settings.colorOverLifetime =
        Engine::Gradient::TwoColors(Engine::Color::White(), Engine::Color::Black());
    Wake();
    Simulate(0.5f);  // emitted at the end of this step
    Simulate(0.5f);
    const Engine::Particle& p = system->Particles().at(0);
    EXPECT_FLOAT_EQ(p.position.x, 50.0f);
    EXPECT_FLOAT_EQ(p.velocity.y, -25.0f);
    EXPECT_FLOAT_EQ(p.position.y, -12.5f);
    EXPECT_FLOAT_EQ(p.size, 5.0f);
    EXPECT_NEAR(p.color.r, 0.5f, 1e-6f);
    Simulate(0.5f);
    EXPECT_TRUE(system->Particles().empty());
}

TEST_F(ParticleSystemTest, DirectionsStayInsideTheSpreadAndSpritesAreDrawnFromTheList) {
    system->settings.bursts = {{0.0f, 200}};
    system->settings.direction = 90.0f;
    system->settings.spread = 60.0f;
    system->settings.sprites = {nullptr, nullptr, nullptr};
    Wake();
    Simulate(0.01f);
    float lowest = 180.0f, highest = 0.0f;
    bool spriteSeen[3] = {};
    for (const auto& p : system->Particles()) {
        const float degrees = std::atan2(p.velocity.y, p.velocity.x) * 180.0f / 3.14159265f;
        lowest = std::min(lowest, degrees);
        highest = std::max(highest, degrees);
        EXPECT_NEAR(p.velocity.Length(), 100.0f, 1e-3f);
        spriteSeen[p.sprite] = true;
    }
    EXPECT_GE(lowest, 60.0f - 1e-3f);
    EXPECT_LE(highest, 120.0f + 1e-3f);
    EXPECT_LT(lowest, 70.0f);
    EXPECT_GT(highest, 110.0f);
    EXPECT_TRUE(spriteSeen[0] && spriteSeen[1] && spriteSeen[2]);
}

TEST_F(ParticleSystemTest, TheCapLimitsLiveParticles) {
    system->settings.bursts = {{0.0f, 50}};
    system->settings.maxParticles = 20;
    Wake();
    Simulate(0.1f);
    EXPECT_EQ(system->Particles().size(), 20u);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndDestroysTheObjectAfterTheLastParticle) {
    system->settings.rate = 20.0f;
    system->settings.loop = true;
    system->settings.lifetime = 0.5f;
    system->settings.stopAction = ParticleSystem::StopAction::Destroy;
    Wake();
    Simulate(0.1f, 5);
    system->Stop();
    const auto alive = system->Particles().size();
    Simulate(0.1f);
    EXPECT_LE(system->Particles().size(), alive);
    EXPECT_FALSE(object->IsDestroyed());
    Simulate(0.1f, 5);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_TRUE(object->IsDestroyed());
}

TEST_F(ParticleSystemTest, NothingHappensBeforePlayWhenNotPlayingOnAwake) {
    system->settings.playOnAwake = false;
    system->settings.bursts = {{0.0f, 3}};
    system->settings.stopAction = ParticleSystem::StopAction::Destroy;
    Wake();
    Simulate(0.1f);
    EXPECT_TRUE(system->Particles().empty());
    EXPECT_FALSE(object->IsDestroyed());
    system->Play();
    Simulate(0.1f);
    EXPECT_EQ(system->Particles().size(), 3u);
    system->Stop(true);
    EXPECT_TRUE(system->Particles().empty());
}

TEST_F(ParticleSystemTest, TheRendererDrawsOneTintedQuadPerParticleWithItsSprite) {
    auto texture = Engine::Texture::Solid({255, 255, 255, 255}, 8, 8);
    system->settings.sprites = {std::make_shared<Engine::Sprite>(texture)};
    system->settings.bursts = {{0.0f, 2}};
    system->settings.startSize = 4.0f;
    system->settings.startSpeed = 0.0f;
    auto* renderer = object->AddComponent<Engine::ParticleRenderer>();
    renderer->SetColor(Engine::Color{1.0f, 1.0f, 1.0f, 0.5f});
    Wake();
    EXPECT_TRUE(renderer->Mesh().Empty());
    Simulate(0.1f);
    const auto& vertices = renderer->Mesh().Vertices();
    ASSERT_EQ(vertices.size(), 12u);  // two quads of two triangles
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& v : vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        EXPECT_EQ(v.color.a, 128);
        EXPECT_EQ(v.page, 0);
    }
    EXPECT_FLOAT_EQ(minX, -2.0f);
    EXPECT_FLOAT_EQ(maxX, 2.0f);
    EXPECT_EQ(renderer->Page(0).texture, texture);
    EXPECT_FALSE(renderer->RaycastTarget());
}

}  // namespace

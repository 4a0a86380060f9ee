#pragma once
// A light particle effect: bursts and a steady rate of particles that fly out with a speed and a
// spread of directions, fall with gravity, and change colour and size over their lifetime. Stop
// ends the emission; with StopAction::Destroy the object goes once the last particle has died.
// A ParticleRenderer on the same object draws them.

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/anim/Particle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class ParticleSystem : public Component {
public:
    struct Burst {
        float time = 0.0f;  // seconds into the emission cycle
        int count = 0;
    };
    enum class StopAction { None, Destroy };

    struct Settings {
        float duration = 1.0f;  // one emission cycle
        bool loop = false;
        bool playOnAwake = true;
        float rate = 0.0f;  // particles per second while emitting
        std::vector<Burst> bursts;
        float lifetime = 1.0f;
        float startSpeed = 100.0f;
        float direction = 90.0f;  // degrees counter-clockwise from +x
        float spread = 0.0f;      // width of the cone of directions, in degrees
        float startSize = 10.0f;
        Vector2 gravity;
        Gradient colorOverLifetime;
        Curve sizeOverLifetime;  // multiplies startSize; none keeps it
        std::vector<std::shared_ptr<Sprite>> sprites;
        int maxParticles = 1000;
        StopAction stopAction = StopAction::None;
        std::uint32_t seed = 1;
    };

    Settings settings;

    void Play();
    // Stops the emission; with `clear` the live particles go too.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);

    bool IsEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }

    void Simulate(float deltaTime);

protected:
    void Awake() override;
    void Update() override;

private:
    float Random(float from, float to);
    void Emission(float deltaTime);

    std::vector<Particle> particles_;
    std::mt19937 random_;
    float cycleTime_ = -1.0f;  // -1 before the first step of a cycle
    int rateEmitted_ = 0;      // by the rate in this cycle
    bool emitting_ = false;
    bool played_ = false;
};

}  // namespace Engine

/*
 * Runs the particles' life: Update hands the frame time to Simulate, which ages and removes
 * particles, moves the rest, and then lets Emission add new ones through Emit. Play only resets
 * the emission cycle; the particles appear in the next Simulate. cycleTime_ and rateEmitted_ carry
 * the cycle's progress from one step to the next, and the random generator is shared by directions
 * and sprite choice.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/ParticleRenderer.h"
#include "engine/app/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Engine {

void ParticleSystem::Awake() {
    if (settings.playOnAwake)
        Play();
}

void ParticleSystem::Update() {
    Simulate(Clock::DeltaTime());
}

void ParticleSystem::Play() {
    // Seeded on the first Play only: a replay goes on with the random sequence, and a seed changed
    // later has no effect.
    if (!played_)
        random_.seed(settings.seed);
    played_ = true;
    emitting_ = true;
    // Below zero, so that a burst at time 0 still lies after the start and fires in the first
    // step.
    cycleTime_ = -1.0f;
    rateEmitted_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear)
        particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const float spreadHalf = settings.spread / 2.0f;
    // Taken once before the loop, so the particles added below do not count against it twice. With
    // 995 alive of 1000, a count of 20 adds 5; a full system or a negative count adds none.
    const int room = settings.maxParticles - static_cast<int>(particles_.size());
    for (int i = 0; i < std::min(count, room); ++i) {
        // Direction 90 with spread 30 gives angles from 75 to 105 degrees; without a spread no
        // random number is drawn.
        const float degrees =
            settings.direction + (spreadHalf > 0.0f ? Random(-spreadHalf, spreadHalf) : 0.0f);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        Particle p;
        p.velocity = Vector2(std::cos(radians), std::sin(radians)) * settings.startSpeed;
        p.lifetime = settings.lifetime;
        p.size = settings.startSize *
                 (settings.sizeOverLifetime.Length() > 0 ? settings.sizeOverLifetime.Evaluate(0) : 1);
        p.color = settings.colorOverLifetime.Evaluate(0.0f);
        if (!settings.sprites.empty()) {
            p.sprite =
                std::uniform_int_distribution<int>(0, static_cast<int>(settings.sprites.size()) - 1)(random_);
        }
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    // Survivors have an age below their lifetime, so the curve and gradient below are read before
    // their end.
    std::erase_if(particles_, [deltaTime](Particle& p) {
        p.age += deltaTime;
        return p.age >= p.lifetime;
    });
    const bool sized = settings.sizeOverLifetime.Length() > 0;
    for (Particle& p : particles_) {
        // Velocity changes first, so this step's gravity already counts in this step's move.
        p.velocity += settings.gravity * deltaTime;
        p.position += p.velocity * deltaTime;
        const float life = p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f;
        p.size = settings.startSize * (sized ? settings.sizeOverLifetime.Evaluate(life) : 1.0f);
        p.color = settings.colorOverLifetime.Evaluate(life);
    }
    // Comes after the move, so new particles are shown once at their starting place with age 0
    // before they are stepped.
    if (emitting_)
        Emission(deltaTime);
    if (auto* renderer = Object().GetComponent<ParticleRenderer>())
        renderer->SetVerticesDirty();
    // Without played_, an object whose system was never started would be destroyed in its first
    // step.
    if (played_ && !IsAlive() && settings.stopAction == StopAction::Destroy && !IsDestroyed()) {
        Scene::Destroy(&Object());
    }
}

// Bursts whose time the cycle passes, and the steady rate; a looping cycle starts over.
void ParticleSystem::Emission(float deltaTime) {
    float before = cycleTime_;
    float now = std::max(cycleTime_, 0.0f) + deltaTime;
    // One pass per cycle the step touches. With duration 1, rate 10, looping, at 0.9 with 9
    // emitted, a step of 0.3 gives now = 1.2: the first pass emits 1 up to the end, the second
    // starts over with now = 0.2 and emits 2.
    for (;;) {
        const float end = std::min(now, settings.duration);
        for (const Burst& burst : settings.bursts) {
            if (before < burst.time && burst.time <= end)
                Emit(burst.count);
        }
        // Counted from the cycle's start, so float steps do not lose a particle now and then.
        const int due = static_cast<int>(settings.rate * end + 1e-4f);
        // rateEmitted_ moves on to the full due count even if Emit ran out of room, so particles
        // dropped at the limit are not made up later.
        Emit(due - rateEmitted_);
        rateEmitted_ = due;
        if (now < settings.duration)
            break;
        // A duration of zero also ends here, even when looping: subtracting it would never bring
        // `now` below the end.
        if (!settings.loop || settings.duration <= 0.0f) {
            emitting_ = false;
            return;
        }
        now -= settings.duration;
        before = -1.0f;
        rateEmitted_ = 0;
    }
    cycleTime_ = now;
}

float ParticleSystem::Random(float from, float to) {
    return std::uniform_real_distribution<float>(from, to)(random_);
}

}  // namespace Engine

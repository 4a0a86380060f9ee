#pragma once
// One live particle of a ParticleSystem, in the system's local space.

#include "engine/scene/Vector2.h"
#include "engine/ui/Color.h"

namespace Engine {

struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.0f;
    Color color = Color::White();
    int sprite = -1;  // index into the system's sprites, -1 without any
};

}  // namespace Engine

#pragma once
// A keyframed curve: keys of time, value and in/out tangents, evaluated by cubic Hermite
// interpolation between neighbouring keys and held constant outside them. An infinite tangent
// makes the segment a step that holds the left key's value.

#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    // A straight line between two keys, and an S-shaped one with flat ends.
    static Curve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Curve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // Keeps the keys in time order; a key at the time of another replaces it.
    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    int Length() const { return static_cast<int>(keys_.size()); }

    // 0 without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace Engine

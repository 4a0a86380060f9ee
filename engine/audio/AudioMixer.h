#pragma once
// The mixer: one exposed volume parameter per group, in decibels ("MusicVolume",
// "EffectsVolume"). A parameter's gain is 10^(dB/20); -80 dB and below is silence. Changes reach
// the voices already playing.

#include <string_view>

#include "engine/audio/AudioGroup.h"

namespace Engine {

class AudioSource;

class AudioMixer {
public:
    static constexpr float MinDecibels = -80.0f;
    static constexpr float MaxDecibels = 20.0f;

    // False for a name the mixer does not expose. Values are clamped to [-80, 20] dB.
    static bool SetFloat(std::string_view name, float decibels);
    static bool GetFloat(std::string_view name, float& decibels);

    static float GroupGain(AudioGroup group);
    static float DecibelsToGain(float decibels);

    // Both parameters back to 0 dB (tests).
    static void Reset();

private:
    friend class AudioSource;
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
};

}  // namespace Engine

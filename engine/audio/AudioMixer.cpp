#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace Engine {
namespace {

struct State {
    float musicDecibels = 0.0f;
    float effectsDecibels = 0.0f;
    std::vector<AudioSource*> sources;
};

State& Mixer() {
    static State& state = *new State;
    return state;
}

std::optional<AudioGroup> GroupOf(std::string_view name) {
    if (name == "MusicVolume")
        return AudioGroup::Music;
    if (name == "EffectsVolume")
        return AudioGroup::Effects;
    return std::nullopt;
}

float& DecibelsOf(AudioGroup group) {
    return group == AudioGroup::Music ? Mixer().musicDecibels : Mixer().effectsDecibels;
}

}  // namespace

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    auto group = GroupOf(name);
    if (!group)
        return false;
    DecibelsOf(*group) = std::clamp(decibels, MinDecibels, MaxDecibels);
    for (AudioSource* source : Mixer().sources) {
        if (source->Group() == *group)
            source->ApplyGain();
    }
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) {
    auto group = GroupOf(name);
    if (!group)
        return false;
    decibels = DecibelsOf(*group);
    return true;
}

float AudioMixer::GroupGain(AudioGroup group) {
    return DecibelsToGain(DecibelsOf(group));
}

float AudioMixer::DecibelsToGain(float decibels) {
    if (decibels <= MinDecibels)
        return 0.0f;
    return static_cast<float>(std::pow(10.0, static_cast<double>(decibels) / 20.0));
}

void AudioMixer::Reset() {
    SetFloat("MusicVolume", 0.0f);
    SetFloat("EffectsVolume", 0.0f);
}

void AudioMixer::Register(AudioSource* source) {
    Mixer().sources.push_back(source);
}

void AudioMixer::Unregister(AudioSource* source) {
    std::erase(Mixer().sources, source);
}

}  // namespace Engine

#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"

namespace Engine {

AudioSource::AudioSource(AudioGroup group) : group_(group) {
    AudioMixer::Register(this);
}

AudioSource::~AudioSource() {
    Stop();
    AudioMixer::Unregister(this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_)
        return;
    if (voice_)
        AudioDevice::Backend().Stop(voice_);
    voice_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyGain();
}

void AudioSource::Play() {
    AudioBackend& backend = AudioDevice::Backend();
    if (voice_)
        backend.Stop(voice_);
    voice_ = clip_ ? backend.Play(*clip_, volume_, GainFor(1.0f), loop_, false) : 0;
}

void AudioSource::Stop() {
    if (!voice_ && oneShots_.empty())
        return;
    AudioBackend& backend = AudioDevice::Backend();
    if (voice_)
        backend.Stop(voice_);
    voice_ = 0;
    for (const OneShot& shot : oneShots_)
        backend.Stop(shot.voice);
    oneShots_.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip)
        return;
    DropFinishedOneShots();
    float scale = std::max(volumeScale, 0.0f);
    AudioBackend::Voice voice =
        AudioDevice::Backend().Play(*clip, volume_ * scale, GainFor(scale), false, true);
    if (voice)
        oneShots_.push_back({voice, scale});
}

bool AudioSource::IsPlaying() const {
    return voice_ && AudioDevice::Backend().IsPlaying(voice_);
}

float AudioSource::GainFor(float scale) const {
    return mute_ ? 0.0f : volume_ * scale * AudioMixer::GroupGain(group_);
}

void AudioSource::ApplyGain() {
    if (!voice_ && oneShots_.empty())
        return;
    AudioBackend& backend = AudioDevice::Backend();
    if (voice_)
        backend.SetGain(voice_, GainFor(1.0f));
    DropFinishedOneShots();
    for (const OneShot& shot : oneShots_)
        backend.SetGain(shot.voice, GainFor(shot.scale));
}

void AudioSource::DropFinishedOneShots() {
    if (oneShots_.empty())
        return;
    AudioBackend& backend = AudioDevice::Backend();
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !backend.IsPlaying(shot.voice); });
}

}  // namespace Engine

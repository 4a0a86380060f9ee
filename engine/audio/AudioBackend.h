#pragma once
// What plays sound: decodes clips and runs voices (one playing sound each) at a linear gain.
// The SDL2_mixer backend drives the sound card; the null backend records for tests.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class AudioClip;

class AudioBackend {
public:
    using Voice = std::uint64_t;  // 0 is no voice

    virtual ~AudioBackend() = default;

    // The decoded samples of a WAV or OGG file, or null with the reason in error.
    virtual std::shared_ptr<void> Load(const std::filesystem::path& file, std::string& error) = 0;
    // volume: what the caller asked (source volume times scale); gain: what is heard, after the
    // mixer and mute. Returns 0 when nothing could start.
    virtual Voice Play(const AudioClip& clip, float volume, float gain, bool loop, bool oneShot) = 0;
    virtual void SetGain(Voice voice, float gain) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
};

}  // namespace Engine

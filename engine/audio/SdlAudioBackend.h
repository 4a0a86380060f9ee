#pragma once
// Sound through SDL2_mixer: every clip is a decoded chunk, every voice one mixing channel whose
// volume is the voice's gain.

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Engine {

class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int Channels = 32;
    static constexpr int SampleRate = 22050;

    ~SdlAudioBackend() override;

    // Opens the audio device; false (with SDL's reason) when there is none.
    bool Open(std::string& error);

    std::shared_ptr<void> Load(const std::filesystem::path& file, std::string& error) override;
    Voice Play(const AudioClip& clip, float volume, float gain, bool loop, bool oneShot) override;
    void SetGain(Voice voice, float gain) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;

private:
    // The channel the voice still owns, or -1.
    int ChannelOf(Voice voice) const;
    int FreeChannel();

    bool open_ = false;
    // Voices are numbered in start order, so the lowest number is the oldest.
    std::vector<Voice> channelVoice_ = std::vector<Voice>(Channels, 0);
    std::vector<bool> channelLoops_ = std::vector<bool>(Channels, false);
    Voice next_ = 1;
};

}  // namespace Engine

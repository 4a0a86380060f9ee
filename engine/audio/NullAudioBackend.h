#pragma once
// The backend of headless runs: no sound, but a record of every play and of the gain each voice
// has now, so tests can assert what was heard. Like a mixer with a fixed number of channels,
// it ends the oldest non-looping voice when all channels are busy.

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Engine {

class NullAudioBackend : public AudioBackend {
public:
    struct Play {
        std::string clip;
        float volume;
        float gain;
        bool loop;
        bool oneShot;
    };

    static constexpr std::size_t Channels = 32;

    std::shared_ptr<void> Load(const std::filesystem::path& file, std::string& error) override;
    Voice Play(const AudioClip& clip, float volume, float gain, bool loop, bool oneShot) override;
    void SetGain(Voice voice, float gain) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;

    // Every play since the start or the last ClearPlays, oldest first.
    const std::vector<struct Play>& Plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }
    // The gains of the voices playing now, oldest first.
    std::vector<float> PlayingGains() const;

private:
    struct Running {
        float gain;
        bool loop;
    };

    std::vector<struct Play> plays_;
    std::map<Voice, Running> voices_;  // in start order
    Voice next_ = 1;
};

}  // namespace Engine

#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <fstream>

#include "engine/audio/AudioClip.h"

namespace Engine {

std::shared_ptr<void> NullAudioBackend::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    char header[12] = {};
    if (!in.read(header, sizeof header)) {
        error = in.is_open() ? "too short for a sound file" : "cannot read the file";
        return nullptr;
    }
    std::string_view magic(header, sizeof header);
    bool wav = magic.substr(0, 4) == "RIFF" && magic.substr(8, 4) == "WAVE";
    bool ogg = magic.substr(0, 4) == "OggS";
    if (!wav && !ogg) {
        error = "not a WAV or OGG file";
        return nullptr;
    }
    return std::make_shared<bool>(true);
}

AudioBackend::Voice NullAudioBackend::Play(const AudioClip& clip, float volume, float gain, bool loop,
                                           bool oneShot) {
    if (clip.Owner() != this)
        return 0;
    if (voices_.size() >= Channels) {
        auto oldest =
            std::find_if(voices_.begin(), voices_.end(), [](const auto& v) { return !v.second.loop; });
        if (oldest == voices_.end())
            return 0;
        voices_.erase(oldest);
    }
    plays_.push_back({clip.Name(), volume, gain, loop, oneShot});
    Voice voice = next_++;
    voices_[voice] = Running{gain, loop};
    return voice;
}

void NullAudioBackend::SetGain(Voice voice, float gain) {
    auto found = voices_.find(voice);
    if (found != voices_.end())
        found->second.gain = gain;
}

void NullAudioBackend::Stop(Voice voice) {
    voices_.erase(voice);
}

bool NullAudioBackend::IsPlaying(Voice voice) const {
    return voices_.contains(voice);
}

std::vector<float> NullAudioBackend::PlayingGains() const {
    std::vector<float> gains;
    for (const auto& [voice, running] : voices_)
        gains.push_back(running.gain);
    return gains;
}

}  // namespace Engine

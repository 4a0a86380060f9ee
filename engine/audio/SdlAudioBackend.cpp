#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace Engine {
namespace {

int MixVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioBackend::~SdlAudioBackend() {
    if (!open_)
        return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::Open(std::string& error) {
    if (open_)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // The shipped sounds' own form (mono, nothing pans): loading them then converts nothing
    // (converting the music tracks took most of a start-up); the device converts while it plays.
    if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 1, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // WAV needs no decoder library; OGG does.
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(Channels);
    open_ = true;
    return true;
}

std::shared_ptr<void> SdlAudioBackend::Load(const std::filesystem::path& file, std::string& error) {
    Mix_Chunk* chunk = open_ ? Mix_LoadWAV(file.c_str()) : nullptr;
    if (!chunk) {
        error = open_ ? Mix_GetError() : "the audio device is not open";
        return nullptr;
    }
    // Freeing a chunk also halts the channels still playing it.
    return std::shared_ptr<void>(chunk,
                                 [](void* samples) { Mix_FreeChunk(static_cast<Mix_Chunk*>(samples)); });
}

int SdlAudioBackend::FreeChannel() {
    int oldest = -1;
    for (int channel = 0; channel < Channels; ++channel) {
        if (!Mix_Playing(channel))
            return channel;
        if (!channelLoops_[channel] && (oldest < 0 || channelVoice_[channel] < channelVoice_[oldest])) {
            oldest = channel;
        }
    }
    if (oldest >= 0)
        Mix_HaltChannel(oldest);
    return oldest;
}

AudioBackend::Voice SdlAudioBackend::Play(const AudioClip& clip, float, float gain, bool loop, bool) {
    if (!open_ || clip.Owner() != this)
        return 0;
    int channel = FreeChannel();
    if (channel < 0)
        return 0;
    // The volume is set before the start, so the first samples already have it.
    Mix_Volume(channel, MixVolume(gain));
    if (Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(clip.Samples()), loop ? -1 : 0) < 0)
        return 0;
    Voice voice = next_++;
    channelVoice_[channel] = voice;
    channelLoops_[channel] = loop;
    return voice;
}

int SdlAudioBackend::ChannelOf(Voice voice) const {
    if (voice == 0)
        return -1;
    for (int channel = 0; channel < Channels; ++channel) {
        if (channelVoice_[channel] == voice)
            return Mix_Playing(channel) ? channel : -1;
    }
    return -1;
}

void SdlAudioBackend::SetGain(Voice voice, float gain) {
    int channel = ChannelOf(voice);
    if (channel >= 0)
        Mix_Volume(channel, MixVolume(gain));
}

void SdlAudioBackend::Stop(Voice voice) {
    int channel = ChannelOf(voice);
    if (channel >= 0)
        Mix_HaltChannel(channel);
}

bool SdlAudioBackend::IsPlaying(Voice voice) const {
    return ChannelOf(voice) >= 0;
}

}  // namespace Engine

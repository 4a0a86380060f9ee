#pragma once
// A place sounds play from: its own clip (play, loop, stop) and any number of one-shots, all at
// the source's volume, through its mixer group. A muted source keeps playing silently, and mute
// also silences the one-shots already under way.

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"

namespace Engine {

class AudioSource {
public:
    explicit AudioSource(AudioGroup group = AudioGroup::Effects);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    AudioGroup Group() const { return group_; }

    // A different clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    // 0 to 1.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    void SetMute(bool mute);
    bool Mute() const { return mute_; }

    // Starts the clip from its beginning; nothing without a clip.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Plays a clip once over whatever plays, at volume times volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    // Whether the source's own clip plays.
    bool IsPlaying() const;

private:
    friend class AudioMixer;
    struct OneShot {
        AudioBackend::Voice voice;
        float scale;
    };

    float GainFor(float scale) const;
    void ApplyGain();
    void DropFinishedOneShots();

    AudioGroup group_;
    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    AudioBackend::Voice voice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace Engine

#pragma once
// Plays the game's music, fading from one piece to the next through the mixer's "MusicVolume",
// and its one-shot effects. Every clip record plays through the one instance.

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "libs/core/Tweeny.h"

namespace VardixGames::UI {

class SingleAudioClip;

class SoundController : public Engine::Component {
public:
    static SoundController* instance;

    ~SoundController() override;

    // Seconds of a full fade of the music.
    float fadeTime = 1.0f;
    // The music's volume setting, 0 to 1.
    float musicVolume = 1.0f;
    // The current fade level of the music, 0 to 1.
    float musicPercent = 1.0f;
    // The music playing or about to play. Clip records live as long as the sound configuration.
    const SingleAudioClip* currentMusic = nullptr;
    std::shared_ptr<VardixGames::Core::Tweeny> musicTween;
    // The effects' volume setting, 0 to 1.
    float effectsVolume = 1.0f;
    Engine::AudioSource music{Engine::AudioGroup::Music};
    Engine::AudioSource effects{Engine::AudioGroup::Effects};

    // Once, at the record's volume; nothing without a clip or while the effects are muted (a
    // muted source starts nothing, so unmuting releases nothing either).
    void PlayEffect(const SingleAudioClip* audio);
    // The same music without a restart changes nothing; any other fades the playing one out first.
    void SetMusic(const SingleAudioClip* clip, bool restart = false);
    // Fades the music out, then drops it.
    void ClearMusic();
    // Drops the music at once.
    void ForceClearMusic();
    void SetMusicMuted(bool value);
    void SetEffectsMuted(bool value);
    // Set the setting and write the mixer at once.
    void SetMusicVolume(float value);
    void SetEffectsVolume(float value);

    // Decibels from -80 (silent) to 0: falls slowly near full level and fast near silence.
    static float MusicDecibels(float volume, float percent);
    // The effects' gain, 0 to 1.
    static float EffectsGain(float volume);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateMixer();
    void ShowMusicFromSilence();
    void DisposeFade();
    // A fade-out from full level over the part of fadeTime that the current level stands for.
    void FadeOut(void (SoundController::*onEnd)(VardixGames::Core::Tweeny&));
    void StartFade(float seconds, void (SoundController::*onStep)(VardixGames::Core::Tweeny&),
                   void (SoundController::*onEnd)(VardixGames::Core::Tweeny&));
    void FadeOutStep(VardixGames::Core::Tweeny& tween);
    void FadeInStep(VardixGames::Core::Tweeny& tween);
    void SwitchAfterFadeOut(VardixGames::Core::Tweeny& tween);
    void ClearAfterFadeOut(VardixGames::Core::Tweeny& tween);
};

}  // namespace VardixGames::UI

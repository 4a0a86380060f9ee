/*
 * Runs one piece of looping music and the one-shot effects. A change of music fades the old piece
 * out, and the end of that fade starts the new one from silence; clearing uses the same fade with
 * another end handler. The tween steps write musicPercent, which UpdateMixer joins with the volume
 * setting into one mixer level. At most one fade is held at a time, in musicTween.
 */
#include "scripts/audio/SoundController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "scripts/audio/SingleAudioClip.h"

namespace VardixGames::UI {

using VardixGames::Core::Tweeny;

SoundController* SoundController::instance = nullptr;

SoundController::~SoundController() {
    DisposeFade();
    // A controller made later may already have taken the place, and it must stay reachable.
    if (instance == this)
        instance = nullptr;
}

void SoundController::Awake() {
    instance = this;
}

void SoundController::OnDestroy() {
    DisposeFade();
    if (instance == this)
        instance = nullptr;
}

// At volume 1 and percent 0.5, fall is 0.5, the clamped part is 0.75 and the result is -20 dB.
float SoundController::MusicDecibels(float volume, float percent) {
    float fall = 1.0f - volume * percent;
    return -80.0f + 80.0f * std::clamp(1.0f - fall * fall, 0.0f, 1.0f);
}

float SoundController::EffectsGain(float volume) {
    float fall = 1.0f - volume;
    return 1.0f - fall * fall;
}

void SoundController::PlayEffect(const SingleAudioClip* audio) {
    if (!audio || !audio->clip || effects.Mute())
        return;
    effects.PlayOneShot(audio->clip, audio->volume);
}

void SoundController::SetMusic(const SingleAudioClip* clip, bool restart) {
    // Nothing is playing, so there is nothing to fade out and the new piece starts at once.
    if (!currentMusic) {
        currentMusic = clip;
        ShowMusicFromSilence();
        return;
    }
    if (clip == currentMusic && !restart)
        return;
    // Set before the fade ends, since SwitchAfterFadeOut starts whatever is current by then; a
    // further call during the fade just changes the target.
    currentMusic = clip;
    FadeOut(&SoundController::SwitchAfterFadeOut);
}

void SoundController::ClearMusic() {
    FadeOut(&SoundController::ClearAfterFadeOut);
}

void SoundController::ForceClearMusic() {
    musicPercent = 0.0f;
    music.SetClip(nullptr);
    currentMusic = nullptr;
    DisposeFade();
}

void SoundController::SetMusicMuted(bool value) {
    music.SetMute(value);
}

void SoundController::SetEffectsMuted(bool value) {
    effects.SetMute(value);
}

void SoundController::SetMusicVolume(float value) {
    musicVolume = value;
    UpdateMixer();
}

// The mixer's parameters are in decibels, so the effects' gain is handed over in them.
void SoundController::SetEffectsVolume(float value) {
    effectsVolume = value;
    float gain = EffectsGain(value);
    // The logarithm of 0 is minus infinity, so silence takes the mixer's lowest level. A setting
    // of 0.5 gives a gain of 0.75, about -2.5 dB.
    float decibels = gain > 0.0f ? 20.0f * std::log10(gain) : Engine::AudioMixer::MinDecibels;
    Engine::AudioMixer::SetFloat("EffectsVolume", decibels);
}

void SoundController::UpdateMixer() {
    Engine::AudioMixer::SetFloat("MusicVolume", MusicDecibels(musicVolume, musicPercent));
}

void SoundController::ShowMusicFromSilence() {
    musicPercent = 0.0f;
    // The silent level is written before Play, so the new piece is not heard at the old level
    // first.
    UpdateMixer();
    if (!currentMusic)
        return;
    music.SetClip(currentMusic->clip);
    music.SetVolume(currentMusic->volume);
    music.SetLoop(true);
    music.Play();
    StartFade(fadeTime, &SoundController::FadeInStep, nullptr);
}

void SoundController::DisposeFade() {
    if (musicTween)
        musicTween->Dispose();
    musicTween = nullptr;
}

void SoundController::FadeOut(void (SoundController::*onEnd)(Tweeny&)) {
    // Interrupting a fade-in at 0.25 with a fadeTime of 1 gives a fade-out of 0.25 seconds.
    StartFade(musicPercent * fadeTime, &SoundController::FadeOutStep, onEnd);
}

// The tween is kept before it starts: a fade of no length ends inside Start, and its end may
// already start the next fade.
void SoundController::StartFade(float seconds, void (SoundController::*onStep)(Tweeny&),
                                void (SoundController::*onEnd)(Tweeny&)) {
    // The earlier fade goes first, so two tweens never write musicPercent in turn.
    DisposeFade();
    auto tween = Tweeny::Create();
    tween->ResetTime(seconds);
    tween->OnUpdate(Tweeny::Handler::Bind(this, onStep));
    if (onEnd)
        tween->OnComplete(Tweeny::Handler::Bind(this, onEnd));
    musicTween = tween;
    tween->Start();
}

void SoundController::FadeOutStep(Tweeny& tween) {
    musicPercent = 1.0f - tween.rate;
    UpdateMixer();
}

void SoundController::FadeInStep(Tweeny& tween) {
    musicPercent = tween.rate;
    UpdateMixer();
}

// An ended fade is let go rather than disposed: disposing would clear the handler that is running.
void SoundController::SwitchAfterFadeOut(Tweeny&) {
    musicTween = nullptr;
    ShowMusicFromSilence();
}

void SoundController::ClearAfterFadeOut(Tweeny&) {
    // Let go before ForceClearMusic, whose DisposeFade would otherwise dispose this running tween.
    musicTween = nullptr;
    ForceClearMusic();
}

}  // namespace VardixGames::UI

/*
 * Checks a record's clip and delay, then hands the record itself to the sound controller by
 * pointer.
 */
#include "scripts/audio/SingleAudioClip.h"

#include "engine/res/Resources.h"
#include "scripts/audio/RestartDelay.h"
#include "scripts/audio/SoundController.h"

namespace VardixGames::UI {

void SingleAudioClip::PlayEffect() {
    // The clip is tested first, so a record without one notes no play time.
    if (!clip || !RestartDelay::Allows(restartDelay, lastPlayedTime))
        return;
    if (SoundController::instance)
        SoundController::instance->PlayEffect(this);
}

void SingleAudioClip::SetMusic() {
    if (SoundController::instance)
        SoundController::instance->SetMusic(this);
}

void SingleAudioClip::LoadClip() {
    // Dropped first, so a failed reload leaves no clip instead of the old one.
    clip = nullptr;
    if (file.empty())
        return;
    if (auto path = Engine::Resources::ResolveSound(file))
        clip = Engine::AudioClip::Load(*path);
}

}  // namespace VardixGames::UI

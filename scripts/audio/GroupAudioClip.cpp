#include "scripts/audio/GroupAudioClip.h"

#include "libs/core/ListExtensions.h"
#include "scripts/audio/RestartDelay.h"
#include "scripts/audio/SoundController.h"

namespace VardixGames::UI {

using VardixGames::Core::ListExtensions;

void GroupAudioClip::PlayEffect() {
    if (variations.empty() || !RestartDelay::Allows(restartDelay, lastPlayedTime))
        return;
    if (variations.size() == 1) {
        // A lone variation plays as itself, its own delay included.
        lastPlayed = 0;
        variations[0].PlayEffect();
        return;
    }
    auto index = static_cast<std::size_t>(ListExtensions::GetRandomIndex(variations));
    if (playDifferent)
        for (int redraw = 0; redraw < MaxRedraws && lastPlayed == index; ++redraw)
            index = static_cast<std::size_t>(ListExtensions::GetRandomIndex(variations));
    lastPlayed = index;
    // Straight to the controller: the variations' own delays do not hold the group back.
    if (SoundController::instance)
        SoundController::instance->PlayEffect(&variations[index]);
}

void GroupAudioClip::LoadClips() {
    for (SingleAudioClip& variation : variations)
        variation.LoadClip();
}

}  // namespace VardixGames::UI

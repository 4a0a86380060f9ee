#include "scripts/audio/GroupAudioClip.h"

#include "libs/core/ListExtensions.h"
#include "scripts/audio/RestartDelay.h"
#include "scripts/audio/SoundController.h"

namespace VardixGames::UI {

using VardixGames::Core::ListExtensions;

void GroupAudioClip::PlayEffect() {
    if (variations.empty() || !RestartDelay::Allows(restartDelay, lastPlayedTime))
        return;
    std::size_t index = 0;  // a lone variation is played without a draw
    if (variations.size() > 1) {
        index = static_cast<std::size_t>(ListExtensions::GetRandomIndex(variations));
        if (playDifferent)
            for (int redraw = 0; redraw < MaxRedraws && lastPlayed == index; ++redraw)
                index = static_cast<std::size_t>(ListExtensions::GetRandomIndex(variations));
    }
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

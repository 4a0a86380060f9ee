/*
 * Passes a play on to the clip it holds; without one, nothing plays.
 */
#include "scripts/audio/NamedAudioClip.h"

namespace VardixGames::UI {

void NamedAudioClip::PlayEffect() {
    if (audio)
        audio->PlayEffect();
}

}  // namespace VardixGames::UI

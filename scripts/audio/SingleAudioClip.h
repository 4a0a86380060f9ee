#pragma once
// One sound with its volume and the least time between two of its plays; played as an effect
// or made the current music.

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "libs/json/JsonRecord.h"
#include "scripts/audio/IAudioClip.h"

namespace VardixGames::UI {

class SingleAudioClip : public IAudioClip {
public:
    // The sound's resource path ("Sounds/tapBtn"); `clip` is loaded from it.
    std::string file;
    std::shared_ptr<Engine::AudioClip> clip;
    float volume = 1.0f;
    // Seconds; 0 means no limit.
    float restartDelay = 0.0f;
    // Monotonic seconds of the last play that respected the delay; none before the first.
    std::optional<double> lastPlayedTime;

    void PlayEffect() override;
    // Makes this the music, without a restart when it already is.
    void SetMusic();
    // Loads `clip` from `file`; no clip (and a log line) when the file is missing or unreadable.
    void LoadClip();

    VARDIX_JSON_RECORD(SingleAudioClip, file, volume, restartDelay)
};

}  // namespace VardixGames::UI

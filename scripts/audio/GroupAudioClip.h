#pragma once
// Variations of one sound played at random, by default never the same one twice in a row.

#include <optional>
#include <vector>

#include "libs/json/JsonRecord.h"
#include "scripts/audio/IAudioClip.h"
#include "scripts/audio/SingleAudioClip.h"

namespace VardixGames::UI {

class GroupAudioClip : public IAudioClip {
public:
    // Draws at most this many more times while the draw is the variation played last.
    static constexpr int MaxRedraws = 5;

    bool playDifferent = true;
    // Seconds, for the group as a whole; 0 means no limit.
    float restartDelay = 0.0f;
    std::vector<SingleAudioClip> variations;
    // The position in `variations` of the one played last; none before the first play.
    std::optional<std::size_t> lastPlayed;
    std::optional<double> lastPlayedTime;

    void PlayEffect() override;
    void LoadClips();

    VARDIX_JSON_RECORD(GroupAudioClip, playDifferent, restartDelay, variations)
};

}  // namespace VardixGames::UI

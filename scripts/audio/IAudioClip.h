#pragma once
// Anything a screen can play as a sound effect: one clip, a named clip or a group of variations.

namespace VardixGames::UI {

class IAudioClip {
public:
    virtual ~IAudioClip() = default;
    virtual void PlayEffect() = 0;
};

}  // namespace VardixGames::UI

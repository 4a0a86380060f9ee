#pragma once
// A clip a scene or a list refers to by name.

#include <optional>
#include <string>

#include "scripts/audio/IAudioClip.h"
#include "scripts/audio/SingleAudioClip.h"

namespace VardixGames::UI {

class NamedAudioClip : public IAudioClip {
public:
    std::string name;
    std::optional<SingleAudioClip> audio;

    void PlayEffect() override;
};

}  // namespace VardixGames::UI

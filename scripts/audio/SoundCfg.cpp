/*
 * Reads the sound configuration into a default-built record and then loads the audio of each clip
 * in it. A failed read is logged and does not stop the load.
 */
#include "scripts/audio/SoundCfg.h"

#include <exception>
#include <string>
#include <tuple>

#include "engine/base/Log.h"
#include "libs/json/JsonUtils.h"

namespace Game {

SoundCfg SoundCfg::Load(std::string_view path) {
    SoundCfg config;
    try {
        if (auto read = VardixGames::Json::JsonUtils::LoadResource<SoundCfg>(path))
            config = std::move(*read);
        else
            Engine::Log::Error("[Sound] No sound configuration at " + std::string(path));
    } catch (const std::exception& error) {
        Engine::Log::Error("[Sound] Unreadable sound configuration " + std::string(path) + ": " +
                           error.what());
    }
    // Runs after a failed read too: the default records have an empty file name, so their clips
    // stay null.
    config.LoadClips();
    return config;
}

namespace {

struct ClipLoader {
    void operator()(SoundCfg::SingleAudioClip& clip) const { clip.LoadClip(); }
    void operator()(SoundCfg::GroupAudioClip& group) const { group.LoadClips(); }
};

}  // namespace

// Every clip of the member table, so a clip added there is loaded too.
void SoundCfg::LoadClips() {
    // The fold expands in table order, and the member's type picks the ClipLoader overload.
    std::apply([this](const auto&... member) { (ClipLoader{}(this->*member.pointer), ...); }, JsonMembers());
}

}  // namespace Game

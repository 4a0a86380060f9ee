#include "scripts/profile/module/ProfileQuarantine.h"

#include "engine/app/Clock.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace Game {

std::string ProfileQuarantine::KeyFor(std::string_view moduleName) {
    return std::string(moduleName) + ".unreadable." + Engine::Clock::UtcNow().ToIsoString();
}

void ProfileQuarantine::KeepAside(std::string_view moduleName, const VardixGames::Json::JsonError& error) {
    // An earlier copy of the same moment is never overwritten.
    std::string key = KeyFor(moduleName);
    for (int n = 2; Engine::KeyValueStore::HasKey(key); ++n) {
        key = KeyFor(moduleName) + "." + std::to_string(n);
    }
    Engine::KeyValueStore::SetString(key, Engine::KeyValueStore::GetString(moduleName));
    Engine::KeyValueStore::Save();
    // The text itself may hold personal data; only where it went and what is wrong is logged.
    std::string where = error.Path().empty() ? std::string() : "at " + error.Path() + ": ";
    Engine::Log::Error("Profile " + std::string(moduleName) + " could not be read (" + where + error.Kind() +
                       "); its text is kept under " + key + " and an empty record replaces it");
}

}  // namespace Game

#include "scripts/debug/WheelCheats.h"

#include "scripts/core/Cfg.h"
#include "scripts/debug/CheatForms.h"
#include "scripts/scheme/WheelData.h"

namespace Game {

std::string WheelCheats::Config() {
    return Cfg::wheel ? VardixGames::Json::JsonUtils::GetJsonStringPretty(*Cfg::wheel) : std::string("null");
}

bool WheelCheats::SetConfig(std::string_view text) {
    std::optional<Scheme::WheelData> config = CheatForms::ParseRecord<Scheme::WheelData>(text);
    if (!config) {
        Engine::Log::Warning("[Cheats] The text is no wheel configuration; nothing changed");
        return false;
    }
    Cfg::wheel = std::move(config);
    return true;
}

}  // namespace Game

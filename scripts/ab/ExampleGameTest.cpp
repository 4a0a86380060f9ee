#include "scripts/ab/ExampleGameTest.h"

#include "libs/json/JsonUtils.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/scheme/LevelReplacementData.h"

namespace Game {

bool ExampleGameTest::StartRequirements() {
    return IsRemoteActive() && IsLanguage("en") && IsLevelOrMore(20);
}

void ExampleGameTest::ApplyConfig() {
    const char* key = abGroup == 1 ? "replacements_lock_card" : "replacements";
    auto replacements =
        VardixGames::Json::JsonUtils::FromFirebaseOrConfig<Scheme::LevelReplacementData>(key, "Configs");
    if (!replacements || replacements == Cfg::replacements)
        return;
    Cfg::replacements = std::move(replacements);
    if (ProfileSettings::reloadLevels.IsAlive())
        ProfileSettings::reloadLevels();
}

}  // namespace Game

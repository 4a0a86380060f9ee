/*
 * Looks the stored indices up in the current settings on each call; the avatar is derived from the
 * resolved name, so it can change with the language.
 */
#include "scripts/feature/marathon/bots/BotSettingsData.h"

#include "scripts/feature/marathon/bots/BotSettings.h"

namespace Game {

std::string BotSettingsData::name() const {
    return BotSettings::Get().GetName(nameIndex);
}

const Engine::Curve& BotSettingsData::curve() const {
    return BotSettings::Get().GetCurve(curveIndex);
}

std::string BotSettingsData::GetAvatar() const {
    return BotSettings::Get().GetAvatar(name());
}

}  // namespace Game

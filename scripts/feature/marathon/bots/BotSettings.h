#pragma once
// The marathon opponents' generator: the result curves (the share of the target score by rank),
// the opponents' time curves (their progress over the marathon) and the nickname lists. Read
// once from "Settings/BotSettings". Every draw order here is frozen: opponents are never saved,
// so a changed order would give every running marathon other opponents.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "libs/core/IRNG.h"
#include "scripts/feature/marathon/bots/BotSettingsData.h"

namespace Game {

class BotSettings {
public:
    static constexpr const char* ResourcePath = "Settings/BotSettings";

    std::vector<Engine::Curve> marathonCurves;
    std::vector<Engine::Curve> timeCurves;
    std::string defaultName = "Player";
    std::string defaultAvatar = "avatar_cat";
    // Both lists have the same length, so a language change keeps every opponent's draws.
    std::vector<std::string> namesEn;
    std::vector<std::string> namesRu;

    // The shipped settings, read on first use; a missing or unreadable file logs one line and
    // leaves every list empty.
    static const BotSettings& Get();
    // Replaces the settings until the next Reset (tests).
    static void Set(BotSettings settings);
    static void Reset();

    // The names of the current language: Russian for "ru", English otherwise.
    const std::vector<std::string>& GetNames() const;
    // `count` opponents on distinct names, at most one per name. All name picks are drawn first,
    // then per opponent the default-name chance (when asked) and the time curve.
    std::vector<BotSettingsData> GetBots(std::int32_t count, bool useDefaultName,
                                         VardixGames::Core::IRNG& rng) const;
    // -1 is the default name; other indices are clamped into the list.
    std::string GetName(std::int32_t nameIndex) const;
    // Clamped into the list; a flat zero curve when there is none.
    const Engine::Curve& GetCurve(std::int32_t curveIndex) const;
    // The default name has the default avatar; any other name always draws the same built-in one.
    std::string GetAvatar(const std::string& name) const;
};

}  // namespace Game

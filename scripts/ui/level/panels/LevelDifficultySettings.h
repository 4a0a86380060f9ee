#pragma once
// How the pre-level popup marks a hard level: the badge's text key, colours and picture per
// difficulty. Only the hard difficulties have an entry.

#include <optional>
#include <string>

#include "engine/ui/Color.h"
#include "engine/ui/TextEffects.h"
#include "scripts/scheme/GoalDifficultyType.h"

namespace Game {

struct LevelDifficultyData {
    Scheme::GoalDifficultyType difficulty = Scheme::GoalDifficultyType::Easy;
    std::string localizationKey;
    Engine::Color chapterTextColor = Engine::Color::White();
    // The badge's picture, an emoji; empty keeps the built one.
    std::string playButtonSprite;
    // The badge text's outline; none keeps the built one.
    std::optional<Engine::TextOutline> playButtonTextMaterial;
};

class LevelDifficultySettings {
public:
    LevelDifficultySettings() = delete;

    // The first entry for the difficulty; none when it has no badge.
    static const LevelDifficultyData* GetData(Scheme::GoalDifficultyType difficulty);
};

}  // namespace Game

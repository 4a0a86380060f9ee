/*
 * Finds the badge of a difficulty by walking a small fixed table and handing out a pointer into
 * it, or null.
 */
#include "scripts/ui/level/panels/LevelDifficultySettings.h"

#include <vector>

namespace Game {

namespace {

using Engine::Color;
using Scheme::GoalDifficultyType;

const std::vector<LevelDifficultyData>& Table() {
    // Created on first use and never freed, so the pointers handed out stay valid until the
    // program ends, even while other statics are being destroyed.
    static const auto& table = *new std::vector<LevelDifficultyData>{
        {GoalDifficultyType::Hard, "#difficulty_hard", Color::FromRgb(0xD9534F), "\U0001F525",
         Engine::TextOutline{Color::FromRgb(0xA33A36), 4}},
        {GoalDifficultyType::VeryHard, "#difficulty_very_hard", Color::FromRgb(0x8E44AD), "\U0001F480",
         Engine::TextOutline{Color::FromRgb(0x5B2C6F), 4}},
    };
    return table;
}

}  // namespace

const LevelDifficultyData* LevelDifficultySettings::GetData(GoalDifficultyType difficulty) {
    for (const LevelDifficultyData& data : Table())
        if (data.difficulty == difficulty)
            return &data;
    return nullptr;
}

}  // namespace Game

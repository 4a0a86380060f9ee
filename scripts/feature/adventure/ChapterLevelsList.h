#pragma once
// A chapter's level cells, three to a row, only the visible ones made.

#include "libs/ui/lists/LargeList.h"
#include "scripts/feature/adventure/ChapterLevelComponent.h"
#include "scripts/feature/adventure/ChapterLevelData.h"

namespace Game::Feature::Adventure {

class ChapterLevelsList
    : public VardixGames::UI::LargeList<::Feature::Adventure::ChapterLevelComponent, ChapterLevelData> {
public:
    static constexpr int ItemSize = 373;

    int GetItemSize() const override { return ItemSize; }
    int GetPadding() const override { return 0; }
};

}  // namespace Game::Feature::Adventure

#pragma once
// The adventure map's chapter cards, one to a row, only the visible ones made.

#include "libs/ui/lists/LargeList.h"
#include "scripts/feature/adventure/AdventureCardComponent.h"
#include "scripts/feature/adventure/ChaptersToShow.h"

namespace Game::Feature::Adventure {

class ChaptersList : public VardixGames::UI::LargeList<AdventureCardComponent, ChaptersToShow::Entry> {
public:
    static constexpr int ItemSize = 753;

    int GetItemSize() const override { return ItemSize; }
    int GetPadding() const override { return 0; }
};

}  // namespace Game::Feature::Adventure

#pragma once
// The marathon's scrolling score table: rows of 200 a step, the content 30 shorter than the rows.

#include "libs/ui/lists/LargeList.h"
#include "scripts/feature/marathon/bots/PlayerResultData.h"
#include "scripts/ui/marathon/MarathonListItem.h"

namespace Game {

class MarathonList : public VardixGames::UI::LargeList<MarathonListItem, PlayerResultData> {
public:
    static constexpr int ItemSize = 200;
    static constexpr int EndGap = 30;

    int GetItemSize() const override { return ItemSize; }
    int GetPadding() const override { return EndGap; }
};

}  // namespace Game

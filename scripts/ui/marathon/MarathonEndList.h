#pragma once
// The end panel's short list of final rows, one row made per record.

#include "libs/ui/lists/SmallList.h"
#include "scripts/feature/marathon/bots/PlayerResultData.h"
#include "scripts/ui/marathon/MarathonListItem.h"

namespace Game {

class MarathonEndList : public VardixGames::UI::SmallList<MarathonListItem, PlayerResultData> {};

}  // namespace Game

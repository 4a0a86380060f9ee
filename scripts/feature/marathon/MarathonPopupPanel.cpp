/*
 * Compares two tables of the same moment, one with the score the player saw last and one with the
 * present score; without a player row the answer is no.
 */
#include "scripts/feature/marathon/MarathonPopupPanel.h"

#include <algorithm>

#include "scripts/feature/marathon/Marathon.h"

namespace Game {

bool MarathonPopupPanel::NeedShow() {
    if (!Marathon::IsActiveState() && !Marathon::IsRewardState())
        return false;
    const std::vector<PlayerResultData> previous = Marathon::GetPreviousScoreTable();
    auto player = std::find_if(previous.begin(), previous.end(),
                               [](const PlayerResultData& row) { return row.isPlayer(); });
    return player != previous.end() && player->place != Marathon::GetCurrentPlace();
}

}  // namespace Game

#pragma once
// The marathon's results popup: due while a finished marathon's result waits to be claimed.

#include "scripts/feature/marathon/Marathon.h"

namespace Game {

class MarathonEndPanel {
public:
    MarathonEndPanel() = delete;

    static bool NeedShow() { return Marathon::IsRewardState(); }
};

}  // namespace Game

#pragma once
// Statistics event: a count of an item went up or down, with the new balance and why.

#include <cstdint>
#include <string>

#include "libs/core/StatEvent.h"
#include "scripts/stats/BalanceChangeSource.h"

namespace Game {

class BalanceChangeEvent : public VardixGames::Core::StatEvent {
public:
    std::string GetName() const override { return "balance_change"; }

    std::string resource;
    std::int32_t level = 0;
    bool income = false;
    std::int32_t amount = 0;
    std::int32_t balance = 0;
    BalanceChangeSource source;
};

}  // namespace Game

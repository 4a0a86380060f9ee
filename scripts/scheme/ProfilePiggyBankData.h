#pragma once
// The piggy bank (store key "piggy_bank"): banks bought, where the current one started and with
// how many coins, and its showing state (-2 never shown, -1 shown but never full, n shown full
// while n banks had been bought). Its coins are computed from the configuration, never stored.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "libs/json/JsonRecord.h"
#include "scripts/scheme/PiggyBankData.h"

namespace Scheme {

struct ProfilePiggyBankData {
    std::int32_t boughtCounter = 0;
    std::int32_t startLevel = 0;
    std::int32_t startCoins = 0;
    std::int32_t lastShowAt = -2;

    // The configuration's coins per level since the start level, up to its maximum.
    std::int32_t GetCoins(const PiggyBankData& config, std::int32_t currentLevel) const {
        const std::int64_t coins = std::int64_t{startCoins} + std::int64_t{config.coinsPerLevel} *
                                                                  (std::int64_t{currentLevel} - startLevel);
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(coins, std::numeric_limits<std::int32_t>::min(), config.maxCoins));
    }
    // The coins a level earlier, never below 0 (a start below one level's coins).
    std::int32_t GetCoinsPrevious(const PiggyBankData& config, std::int32_t currentLevel) const {
        return std::max(0, GetCoins(config, currentLevel - 1));
    }
    bool IsFull(const PiggyBankData& config, std::int32_t currentLevel) const {
        return GetCoins(config, currentLevel) == config.maxCoins;
    }
    bool CanBuy(const PiggyBankData& config, std::int32_t currentLevel) const {
        return GetCoins(config, currentLevel) >= config.buyFromCoins;
    }

    bool operator==(const ProfilePiggyBankData&) const = default;

    VARDIX_JSON_RECORD(ProfilePiggyBankData, boughtCounter, startLevel, startCoins, lastShowAt)
};

}  // namespace Scheme

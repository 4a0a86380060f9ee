// The piggy bank's coins by level: a start, so many a level, up to its maximum; the level before's
// coins never below 0.

#include <gtest/gtest.h>

#include <cstdint>

#include "scripts/scheme/PiggyBankData.h"
#include "scripts/scheme/ProfilePiggyBankData.h"

namespace Scheme {
namespace {

TEST(PiggyBankCoinsTest, CoinsGrowByLevelUpToTheMaximumAlsoAfterABreak) {
    PiggyBankData config;
    config.coinsPerLevel = 20;
    config.maxCoins = 500;
    struct Case {
        std::int32_t startLevel;
        std::int32_t startCoins;
        std::int32_t level;
        std::int32_t coins;
        std::int32_t previous;
        bool full;
    };
    const Case cases[] = {
        {10, 100, 10, 100, 80, false},
        {10, 100, 25, 400, 380, false},
        {10, 100, 30, 500, 480, true},
        {10, 100, 31, 500, 500, true},
        {10, 100, 90, 500, 500, true},
        // Broken at level 30: the next filling starts from nothing.
        {30, 0, 30, 0, 0, false},
        {30, 0, 31, 20, 0, false},
        {30, 0, 55, 500, 480, true},
        // Fewer start coins than a level adds: the level before counts from 0.
        {10, 5, 10, 5, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startLevel << "/" << c.startCoins << " at " << c.level);
        ProfilePiggyBankData bank;
        bank.startLevel = c.startLevel;
        bank.startCoins = c.startCoins;
        EXPECT_EQ(bank.GetCoins(config, c.level), c.coins);
        EXPECT_EQ(bank.GetCoinsPrevious(config, c.level), c.previous);
        EXPECT_EQ(bank.IsFull(config, c.level), c.full);
    }
}

}  // namespace
}  // namespace Scheme

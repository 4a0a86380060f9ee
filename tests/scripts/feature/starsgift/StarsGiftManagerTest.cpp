// Stars that fill the stars gift's stage: from the configured level on, up to the capacity.

#include "scripts/feature/starsgift/StarsGiftManager.h"

#include <gtest/gtest.h>

#include "scripts/profile/features/StarsGiftProgress.h"
#include "scripts/scheme/StarsGiftData.h"
#include "tests/scripts/level/LevelsTest.h"

namespace Game::Feature::StarsGift {
namespace {

class StarsGiftManagerTest : public LevelsTest {
protected:
    StarsGiftManagerTest() {
        Scheme::StarsGiftData& gift = Cfg::starsGift.emplace();
        gift.LevelStart = 5;
        gift.GiftStages.emplace().push_back({1, 10, 100});
        StarsGiftManager::Instance().OnChanged.Add([this] { ++changes; });
    }

    static std::int32_t Stars() { return Profile::starsGiftProgress->data->Stars; }

    int changes = 0;
};

TEST_F(StarsGiftManagerTest, StarsFillTheStageUpToItsCapacityAndThenWaitForTheReward) {
    SetCurrentLevel(4);
    StarsGiftManager::Instance().IncreaseStars(3);
    EXPECT_EQ(Stars(), 0);

    SetCurrentLevel(5);
    StarsGiftManager::Instance().IncreaseStars(3);
    EXPECT_EQ(Stars(), 3);
    StarsGiftManager::Instance().IncreaseStars(9);
    EXPECT_EQ(Stars(), 10);
    // A full stage takes nothing more.
    StarsGiftManager::Instance().IncreaseStars(2);
    EXPECT_EQ(Stars(), 10);
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace Game::Feature::StarsGift

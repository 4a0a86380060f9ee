// Stars that fill the stars gift's stage: from the configured level on, up to the capacity.

#include "scripts/feature/starsgift/StarsGiftManager.h"

#include <gtest/gtest.h>

#include "libs/core/Singleton.h"
#include "scripts/profile/features/StarsGiftProgress.h"
#include "scripts/scheme/StarsGiftData.h"
#include "tests/scripts/level/LevelsTest.h"

namespace Game::Feature::StarsGift {
namespace {

// The fixture configures a single stage with room for 10 stars and 100 coins as reward, open from
// level 5. The tests add stars through the shared StarsGiftManager and read the result from the
// profile, where the stars and the stage index are kept. The overflow of a full stage stays in the
// manager until StartNextStage uses it, and the handler on OnChanged counts the notifications.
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
    // 3 + 9 would be 12, so the stage stops at its capacity of 10.
    StarsGiftManager::Instance().IncreaseStars(9);
    EXPECT_EQ(Stars(), 10);
    // A full stage takes nothing more.
    StarsGiftManager::Instance().IncreaseStars(2);
    EXPECT_EQ(Stars(), 10);
    // Only the two calls that added stars notify; the one below the starting level and the one on
    // the full stage stay silent.
    EXPECT_EQ(changes, 2);
}

TEST_F(StarsGiftManagerTest, TheOverflowOfAFullStageStartsTheNextUnlessTheGameRestartedBetween) {
    SetCurrentLevel(5);
    Scheme::StarsGiftData& gift = *Cfg::starsGift;
    gift.GiftStages->push_back({2, 20, 200});
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart);
        // The pass before ended on the second stage, so each pass has to go back to the first.
        StarsGiftManager::Instance().ResetProgress();
        Profile::starsGiftProgress->SetStars(8);
        // 8 + 3 is 11: ten fill the stage and one is left over for the next.
        StarsGiftManager::Instance().IncreaseStars(3);
        EXPECT_EQ(Stars(), 10);
        EXPECT_TRUE(StarsGiftManager::Instance().CanConsumeReward());
        if (restart)
            Core::Singletons::ResetAll();  // the overflow lives in memory only
        StarsGiftManager::Instance().StartNextStage();
        EXPECT_EQ(Stars(), restart ? 0 : 1);
        EXPECT_EQ(StarsGiftManager::Instance().CurrentCapacity(), 20);
    }
}

TEST_F(StarsGiftManagerTest, BeyondTheConfiguredStagesTheLastOneRepeats) {
    Cfg::starsGift->GiftStages->push_back({2, 20, 200});
    struct Case {
        std::int32_t index;
        std::int32_t capacity;
        std::int32_t reward;
    };
    for (const Case& c : {Case{0, 10, 100}, Case{1, 20, 200}, Case{5, 20, 200}}) {
        // The index is written straight to the profile to reach stage 5 without filling the stages
        // before it. With two stages configured, it falls back to the second.
        Profile::starsGiftProgress->data->Index = c.index;
        const Scheme::StarsGiftStage* stage = StarsGiftManager::Instance().GetCurrentStage();
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->StarsCapacity, c.capacity) << c.index;
        EXPECT_EQ(stage->CoinsReward, c.reward) << c.index;
    }
}

}  // namespace
}  // namespace Game::Feature::StarsGift

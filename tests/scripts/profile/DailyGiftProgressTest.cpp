// The daily gift's renewals on the game clock: a free gift that renews a span after it was taken
// and a series of ad gifts that renews a span after its first gift.

#include "scripts/profile/DailyGiftProgress.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/scheme/DailyGiftData.h"
#include "scripts/stats/BalanceChangeEvent.h"
#include "tests/scripts/profile/ProfileTest.h"

namespace Game {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;

constexpr std::int32_t Hour = 3600;

Scheme::GiftData Gift(const char* item, std::int32_t amount, bool free) {
    return {std::string(item), amount, free};
}

class DailyGiftProgressTest : public ProfileTest {
protected:
    DailyGiftProgressTest() {
        Scheme::DailyGiftData& config = Cfg::dailyGift.emplace();
        config.freeGiftRenewalSeconds = Hour;
        config.rewardedGiftRenewalSeconds = 24 * Hour;
        config.gifts = std::vector<Scheme::GiftData>{Gift("coins", 50, true), Gift("coins", 100, false),
                                                     Gift("hammer", 1, false), Gift("coins", 150, false)};
        clock.SetUtcNow(DateTime(2024, 3, 1, 10, 0, 0, Engine::DateTimeKind::Utc));
        LoadProfile();
        Watch();
        VardixGames::Core::Stats::Add<BalanceChangeEvent>(Engine::Delegate<void(const BalanceChangeEvent&)>(
            [this](const BalanceChangeEvent& e) { balance.push_back(e); }));
    }

    static DailyGiftProgress& Gifts() { return *Profile::dailyGift; }
    void Watch() {
        Gifts().OnGiftAvailabilityUpdate.Add(Engine::Action([this] { ++availabilityUpdates; }));
        Gifts().OnRewardedGiftTimerUpdate.Add(Engine::Action([this] { ++timerUpdates; }));
    }
    // Moves the clock to the given time of 2024-03-01 (or of a later day) and runs what is due.
    void At(int hour, int minute = 0, int day = 1) {
        const DateTime target(2024, 3, day, hour, minute, 0, Engine::DateTimeKind::Utc);
        Step((target - clock.UtcNow()).TotalSeconds());
    }
    // The next launch at that time: the store reread, then the preloader's renewal check.
    void LaunchAt(int hour, int minute = 0, int day = 1) {
        Relaunch();
        clock.SetUtcNow(DateTime(2024, 3, day, hour, minute, 0, Engine::DateTimeKind::Utc));
        Gifts().UpdateGifts();
        Watch();
    }
    static bool FreeRenewalPending() {
        return VardixGames::Core::DelayedCall::Remove(
            Engine::Action::Bind(&Gifts(), &DailyGiftProgress::UpdateFreeGiftTimer));
    }

    int availabilityUpdates = 0;
    int timerUpdates = 0;
    std::vector<BalanceChangeEvent> balance;
};

TEST_F(DailyGiftProgressTest, TheBadgeCountsTheFreeGiftAndTheAdGiftsLeftInTheSeries) {
    struct Case {
        bool freeTaken;
        std::int32_t counter;
        std::int32_t badge;
    };
    // Three ad gifts in the configuration.
    const Case cases[] = {{false, 0, 4}, {true, 2, 1}, {false, 3, 1}, {true, 3, 0}, {false, 5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.freeTaken << " " << c.counter);
        Gifts().data->freeGiftReceivingTime = c.freeTaken ? clock.UtcNow() : DateTime::MinValue;
        Gifts().data->rewardedGiftsCounter = c.counter;
        EXPECT_EQ(Gifts().AvailableGiftsCount(), c.badge);
    }
}

TEST_F(DailyGiftProgressTest, AFreeGiftTakenAtTenRenewsAtElevenWhileRunning) {
    Gifts().ReceiveFreeGift();
    EXPECT_FALSE(Gifts().IsFreeGiftAvailable());
    EXPECT_EQ(availabilityUpdates, 1);
    At(10, 30);
    EXPECT_FALSE(Gifts().IsFreeGiftAvailable());
    At(10, 59);
    EXPECT_FALSE(Gifts().IsFreeGiftAvailable());
    At(11, 0);
    EXPECT_TRUE(Gifts().IsFreeGiftAvailable());
    EXPECT_EQ(availabilityUpdates, 2);
    At(13, 0);
    EXPECT_EQ(availabilityUpdates, 2);
}

TEST_F(DailyGiftProgressTest, AFreeGiftTakenAtTenRenewsAtElevenAtTheNextStartUpWithNothingScheduled) {
    Gifts().ReceiveFreeGift();
    LaunchAt(10, 30);
    EXPECT_FALSE(Gifts().IsFreeGiftAvailable());
    EXPECT_TRUE(FreeRenewalPending());

    LaunchAt(11, 0);
    EXPECT_TRUE(Gifts().IsFreeGiftAvailable());
    EXPECT_FALSE(FreeRenewalPending());
    Relaunch();
    EXPECT_TRUE(Gifts().IsFreeGiftAvailable()) << "the renewal was saved";
}

TEST_F(DailyGiftProgressTest, TheSeriesRenewsADayAfterItsFirstGiftHoweverManyFollowed) {
    Gifts().ReceiveRewardedGift();
    EXPECT_EQ(timerUpdates, 1);
    At(15, 0);
    Gifts().ReceiveRewardedGift();
    Gifts().ReceiveRewardedGift();
    EXPECT_EQ(Gifts().data->rewardedGiftsCounter, 3);
    EXPECT_EQ(Gifts().data->rewardedGiftReceivingTime,
              DateTime(2024, 3, 1, 10, 0, 0, Engine::DateTimeKind::Utc));
    EXPECT_EQ(Gifts().AvailableGiftsCount(), 1);

    At(9, 59, 2);
    EXPECT_EQ(Gifts().data->rewardedGiftsCounter, 3);
    At(10, 0, 2);
    EXPECT_EQ(Gifts().data->rewardedGiftsCounter, 0);
    EXPECT_TRUE(Gifts().NoRewardedGiftTimer());
    EXPECT_EQ(Gifts().AvailableGiftsCount(), 4);
    EXPECT_EQ(timerUpdates, 2);
}

TEST_F(DailyGiftProgressTest, ATimerScheduledAgainFiresOnce) {
    Gifts().ReceiveFreeGift();
    At(10, 20);
    Gifts().UpdateFreeGiftTimer();
    Gifts().UpdateFreeGiftTimer();
    At(12, 0);
    EXPECT_TRUE(Gifts().IsFreeGiftAvailable());
    EXPECT_EQ(availabilityUpdates, 2);
}

TEST_F(DailyGiftProgressTest, TheGiftsFlagTakesTheGiftAndTheButtonNamesTheSource) {
    struct Case {
        Scheme::GiftData gift;
        bool freeButton;
        const char* type;
        const char* name;
        bool freeTaken;
        std::int32_t counter;
    };
    const Case cases[] = {
        {Gift("coins", 50, true), true, "free", "daily_free", true, 0},
        {Gift("hammer", 2, false), false, "iaa", "daily_rewarded", false, 1},
        // A free gift collected through the ad button is still the free gift.
        {Gift("coins", 50, true), false, "iaa", "daily_rewarded", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gifts().ResetFreeGiftTimer();
        Gifts().ResetRewardedGiftTimer();
        balance.clear();
        const std::string item = *c.gift.itemId;
        const std::int32_t before = Profile::items->GetCount(item);
        Gifts().Collect(c.gift, c.freeButton);
        EXPECT_EQ(Profile::items->GetCount(item), before + c.gift.amount);
        ASSERT_EQ(balance.size(), 1u);
        EXPECT_EQ(balance[0].source.type, c.type);
        EXPECT_EQ(balance[0].source.name, c.name);
        EXPECT_EQ(!Gifts().IsFreeGiftAvailable(), c.freeTaken);
        EXPECT_EQ(Gifts().data->rewardedGiftsCounter, c.counter);
    }
}

TEST_F(DailyGiftProgressTest, AClockSetForwardRenewsAtTheNextCheckAndOneSetBackKeepsTheGiftWaiting) {
    struct Case {
        TimeSpan shift;
        bool availableAtTenThirty;
        bool availableAtEleven;
    };
    const Case cases[] = {{TimeSpan::FromDays(1), true, true}, {TimeSpan::FromDays(-1), false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shift.TotalSeconds());
        Profile::events->data->clockSpan.value = TimeSpan::Zero;
        clock.SetUtcNow(DateTime(2024, 3, 1, 10, 0, 0, Engine::DateTimeKind::Utc));
        Gifts().ResetFreeGiftTimer();
        Gifts().ReceiveFreeGift();
        At(10, 20);
        Profile::events->data->clockSpan.value = c.shift;
        Gifts().UpdateGifts();
        EXPECT_EQ(Gifts().IsFreeGiftAvailable(), c.availableAtTenThirty);
        At(11, 0);
        EXPECT_EQ(Gifts().IsFreeGiftAvailable(), c.availableAtEleven);
    }
    // Set back by a day, the gift waits for its renewal time on the game clock.
    At(10, 59, 2);
    EXPECT_FALSE(Gifts().IsFreeGiftAvailable());
    At(11, 0, 2);
    EXPECT_TRUE(Gifts().IsFreeGiftAvailable());
}

TEST_F(DailyGiftProgressTest, AClockSetForwardAndBackNeverGivesMoreGiftsNorOneBeforeItsRenewal) {
    // Every renewal must come a whole span after the gift was taken, by the game clock.
    DateTime takenAt;
    Gifts().OnGiftAvailabilityUpdate.Add(Engine::Action([&takenAt] {
        if (Gifts().IsFreeGiftAvailable()) {
            EXPECT_GE((Profile::events->GetTime() - takenAt).TotalSeconds(), Hour)
                << Profile::events->GetTime().ToString();
        }
    }));
    // A player who takes the free gift whenever it shows, checking every ten minutes for two
    // days, with the clock shift set at the given minutes; the pending renewal check sees it.
    const auto collectForTwoDays = [&](const std::vector<std::pair<int, TimeSpan>>& shiftsAtMinute) {
        clock.SetUtcNow(DateTime(2024, 3, 1, 10, 0, 0, Engine::DateTimeKind::Utc));
        Profile::events->data->clockSpan.value = TimeSpan::Zero;
        takenAt = DateTime::MinValue;
        Gifts().ResetFreeGiftTimer();
        int gifts = 0;
        for (int minutes = 0; minutes <= 48 * 60; minutes += 10) {
            for (const auto& [minute, shift] : shiftsAtMinute)
                if (minutes == minute)
                    Profile::events->data->clockSpan.value = shift;
            if (Gifts().IsFreeGiftAvailable()) {
                ++gifts;
                takenAt = Profile::events->GetTime();
                Gifts().ReceiveFreeGift();
            }
            Step(600);
        }
        return gifts;
    };
    const int unchanged = collectForTwoDays({});
    EXPECT_EQ(unchanged, 49);
    // Each shift comes between a gift and its renewal check.
    EXPECT_LE(collectForTwoDays({{6 * 60 + 30, TimeSpan::FromDays(1)}, {20 * 60 + 30, TimeSpan::Zero}}),
              unchanged);
    EXPECT_LE(collectForTwoDays({{3 * 60 + 30, TimeSpan::FromHours(5)},
                                 {9 * 60 + 30, TimeSpan::FromHours(-30)},
                                 {30 * 60 + 30, TimeSpan::Zero}}),
              unchanged);
}

}  // namespace
}  // namespace Game

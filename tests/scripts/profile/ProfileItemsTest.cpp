#include <gtest/gtest.h>

#include <limits>

#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/stats/BalanceChangeEvent.h"
#include "tests/scripts/profile/ProfileTest.h"

namespace Game {
namespace {

class ProfileItemsTest : public ProfileTest {
protected:
    ProfileItemsTest() {
        VardixGames::Core::Stats::Add<BalanceChangeEvent>(Engine::Delegate<void(const BalanceChangeEvent&)>(
            [this](const BalanceChangeEvent& e) { balance.push_back(e); }));
        LoadProfile();
        Profile::items->OnChanged().Add(Engine::Action([this] { ++changed; }));
        Profile::items->OnLifeChanged().Add(Engine::Action([this] { ++lifeChanged; }));
        Step();
    }

    ProfileItems& items() { return *Profile::items; }
    void SetLives(std::int32_t lives) { items().data->storage->set(ProfileItems::Lives, lives); }
    std::int32_t Lives() { return items().GetCount(ProfileItems::Lives); }

    std::vector<BalanceChangeEvent> balance;
    int changed = 0;
    int lifeChanged = 0;
};

TEST_F(ProfileItemsTest, SpendingMoreThanIsHeldIsRefusedWithNothingChanged) {
    const std::string before = Stored("storage");
    EXPECT_FALSE(items().ConsumeItem(ProfileItems::Coins, 101, BalanceChangeSource::Named("test")));
    EXPECT_FALSE(items().ConsumeItem(ProfileItems::BoosterHammer, 1, BalanceChangeSource::Named("test")));
    EXPECT_FALSE(items().BuyVirtual(500, BalanceChangeSource::Named("test")));
    Step();
    EXPECT_EQ(items().GetCount(ProfileItems::Coins), 100);
    EXPECT_FALSE(items().data->storage->contains(ProfileItems::BoosterHammer));
    EXPECT_TRUE(balance.empty());
    EXPECT_TRUE(vardixEvents.empty());
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(Stored("storage"), before);
}

TEST_F(ProfileItemsTest, SpendingSendsOneBalanceEventAndHintEventsForWildAndHammerOnly) {
    Profile::levels->data->currentLevel = 7;
    items().AccrueItem(ProfileItems::BoosterHammer, 5, BalanceChangeSource::Named("test"));
    items().AccrueItem(ProfileItems::BoosterWordFinder, 5, BalanceChangeSource::Named("test"));
    balance.clear();

    const BalanceChangeSource use{BalanceChangeSource::TypeFree, BalanceChangeSource::SourceUse};
    EXPECT_TRUE(items().ConsumeItem(ProfileItems::BoosterHammer, 3, use));
    EXPECT_EQ(vardixEvents, std::vector<std::string>(3, "use_hint"));
    EXPECT_TRUE(items().ConsumeItem(ProfileItems::BoosterWordFinder, 3, use));
    EXPECT_EQ(vardixEvents.size(), 3u);

    ASSERT_EQ(balance.size(), 2u);
    EXPECT_EQ(balance[0].resource, "hammer");
    EXPECT_FALSE(balance[0].income);
    EXPECT_EQ(balance[0].amount, 3);
    EXPECT_EQ(balance[0].balance, 2);
    EXPECT_EQ(balance[0].level, 7);
    EXPECT_EQ(balance[0].source.name, "use");
    EXPECT_EQ(balance[0].source.type, "free");
}

TEST_F(ProfileItemsTest, AddingCreatesTheItemAndABatchFiresOneSignal) {
    Engine::OrderedMap<std::string, std::int32_t> gift;
    gift.set("wild", 1);
    gift.set("coins", 50);
    gift.set("gold_spin", 2);
    items().AccrueItems(&gift,
                        BalanceChangeSource{BalanceChangeSource::TypeIap, BalanceChangeSource::SourceIap});
    items().AccrueItems(nullptr, BalanceChangeSource{});
    EXPECT_EQ(changed, 1);
    ASSERT_EQ(balance.size(), 3u);
    EXPECT_TRUE(balance[1].income);
    EXPECT_EQ(balance[1].balance, 150);
    EXPECT_EQ(items().GetCount("gold_spin"), 2);

    items().SetCountByCheat(ProfileItems::Coins, 9);
    EXPECT_EQ(balance.size(), 3u) << "the cheat sends no event";
    EXPECT_EQ(changed, 2);
}

TEST_F(ProfileItemsTest, CountsWrapAroundInsteadOfOverflowing) {
    items().SetCountByCheat(ProfileItems::Coins, std::numeric_limits<std::int32_t>::max());
    items().AccrueItem(ProfileItems::Coins, 1, BalanceChangeSource::Named("test"));
    EXPECT_EQ(items().GetCount(ProfileItems::Coins), std::numeric_limits<std::int32_t>::min());
}

TEST_F(ProfileItemsTest, LivesRecoverOverTimeUpToTheLimit) {
    SetLives(2);
    items().StartLifeRecovery();
    const Engine::DateTime started = items().data->lifeRecoveryStart;
    EXPECT_EQ(items().GetLivesRecoveryTime(), started + Engine::TimeSpan::FromSeconds(3 * 1800));

    clock.Advance(4000);
    items().UpdateLives();
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(items().data->lifeRecoveryStart, started + Engine::TimeSpan::FromSeconds(3600));
    EXPECT_EQ(lifeChanged, 1);

    clock.Advance(1399);  // the part of a period already passed counts toward the next life
    items().UpdateLives();
    EXPECT_EQ(Lives(), 4);
    clock.Advance(1);
    items().UpdateLives();
    EXPECT_EQ(Lives(), 5);
    EXPECT_FALSE(items().LifeRecoveryStarted());

    clock.Advance(100000);
    items().UpdateLives();
    EXPECT_EQ(Lives(), 5);
    ASSERT_EQ(balance.size(), 2u);
    EXPECT_EQ(balance[0].amount, 2);
    EXPECT_EQ(balance[0].source.name, "timer");
    EXPECT_FALSE(balance[0].source.type.has_value());
}

TEST_F(ProfileItemsTest, AddingLivesMovesOrStopsTheRecovery) {
    struct Case {
        const char* what;
        std::int32_t lives;
        bool playing;
        std::int32_t count;
        const char* source;
        std::int32_t livesAfter;
        double startMovedSeconds;  // negative: the recovery stops
    };
    const Case cases[] = {
        {"a timer addition below the cap moves the start", 1, false, 2, "timer", 3, 3600},
        {"a purchase below the cap leaves the start", 1, false, 2, "buy_lives", 3, 0},
        {"reaching the limit stops the recovery", 3, false, 5, "buy_lives", 5, -1},
        {"while playing the cap is one lower", 4, true, 1, "win_level", 4, -1},
        {"above the cap nothing is taken away", 7, false, 1, "timer", 7, -1},
    };
    for (const Case& c : cases) {
        SetLives(c.lives);
        levelPlaying = c.playing;
        items().StartLifeRecovery();
        const Engine::DateTime started = items().data->lifeRecoveryStart;
        const int signalsBefore = lifeChanged;
        items().AddLives(c.count, BalanceChangeSource::Named(c.source));
        EXPECT_EQ(Lives(), c.livesAfter) << c.what;
        EXPECT_EQ(lifeChanged, signalsBefore + 1) << c.what;
        if (c.startMovedSeconds < 0) {
            EXPECT_FALSE(items().LifeRecoveryStarted()) << c.what;
        } else {
            EXPECT_EQ(items().data->lifeRecoveryStart,
                      started + Engine::TimeSpan::FromSeconds(c.startMovedSeconds))
                << c.what;
        }
    }
}

TEST_F(ProfileItemsTest, VisibleLivesIncludeTheLifeOfTheRunningLevel) {
    struct Case {
        std::int32_t lives;
        bool playing;
        std::int32_t visible;
    };
    for (const Case& c :
         {Case{4, true, 5}, Case{4, false, 4}, Case{5, true, 5}, Case{-2, false, 0}, Case{9, false, 5}}) {
        SetLives(c.lives);
        levelPlaying = c.playing;
        EXPECT_EQ(items().GetVisibleAmountOfLives(), c.visible) << c.lives << (c.playing ? " playing" : "");
    }
    SetLives(1);
    items().SpendLife();
    EXPECT_TRUE(items().NoLives());
    EXPECT_EQ(balance.back().source.name, "start_level");
}

TEST_F(ProfileItemsTest, AZeroPeriodOrAHugeGapNeitherDividesByZeroNorOverflows) {
    SetLives(1);
    items().data->lifeRecoveryStart = Engine::DateTime(2, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc);
    Cfg::profile->lifeRecoverySeconds = 0;
    items().UpdateLives();
    EXPECT_EQ(Lives(), 1) << "a period of zero recovers nothing";
    EXPECT_TRUE(items().LifeRecoveryStarted());

    Cfg::profile->lifeRecoverySeconds = 1;  // about 6e10 periods since year 2: more than an int holds
    items().UpdateLives();
    EXPECT_EQ(Lives(), 5);
    EXPECT_FALSE(items().LifeRecoveryStarted());
}

TEST_F(ProfileItemsTest, TheGameClockShiftMovesTheRecovery) {
    SetLives(3);
    items().StartLifeRecovery();
    Profile::events->data->clockSpan = Scheme::CalendarSpan::FromString("1h");
    items().UpdateLives();
    EXPECT_EQ(Lives(), 5);
}

}  // namespace
}  // namespace Game

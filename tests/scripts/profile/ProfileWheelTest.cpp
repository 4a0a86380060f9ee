// The daily wheel's series on the game clock: free spins, then ad spins, a new series on a later
// day only, sectors raised by their wins, and the record kept across launches.

#include "scripts/profile/ProfileWheel.h"

#include <cstdint>
#include <vector>

#include "engine/base/TimeSpan.h"
#include "scripts/feature/wheel/WheelManager.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/scheme/WheelData.h"
#include "tests/scripts/profile/ProfileTest.h"

namespace Game {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

class ProfileWheelTest : public ProfileTest {
protected:
    ProfileWheelTest() {
        Scheme::WheelData& config = Cfg::wheel.emplace();
        config.freeSpins = 1;
        config.adSpins = 5;
        // Only the first sector can win: it pays 10, 20, 30 by its level.
        config.slots = std::vector<Scheme::WheelSlotData>{Sector({10, 20, 30}, {5, 4, 3}), Sector({99}, {0})};
        clock.SetUtcNow(DateTime(2024, 3, 10, 15, 30, 0, DateTimeKind::Utc));
        LoadProfile();
        Profile::levels->data->currentLevel = 4;
        WheelManager::onStateChanged.Add([this] { ++stateChanges; });
    }

    static Scheme::WheelSlotData Sector(std::vector<std::int32_t> count, std::vector<std::int32_t> weight) {
        Scheme::WheelSlotData sector;
        sector.give = "coins";
        sector.count = std::move(count);
        sector.weight = std::move(weight);
        return sector;
    }

    static ProfileWheel& Wheel() { return *Profile::wheel; }
    static const Scheme::ProfileWheelData& Record() { return *Profile::wheel->data; }

    static void ShiftClock(TimeSpan shift) { Profile::events->data->clockSpan.value = shift; }

    void SpinAll() {
        while (Wheel().HasSpins())
            ASSERT_EQ(Wheel().Spin(), 0);
    }

    int stateChanges = 0;
};

TEST_F(ProfileWheelTest, ADayBringsOneFreeSpinThenFiveAdSpinsThenTheCountdownToMidnight) {
    EXPECT_TRUE(Wheel().IsFreeSpin());
    EXPECT_EQ(Wheel().GetTotalSpins(), 6);
    EXPECT_EQ(Wheel().Spin(), 0);
    for (int spin = 1; spin <= 5; ++spin) {
        EXPECT_FALSE(Wheel().IsFreeSpin()) << spin;
        EXPECT_TRUE(Wheel().HasSpins()) << spin;
        EXPECT_EQ(Wheel().Spin(), 0);
    }
    EXPECT_FALSE(Wheel().HasSpins());
    EXPECT_TRUE(Wheel().IsSpinsWasted());
    EXPECT_EQ(Wheel().GetSpinsCount(), 6);
    EXPECT_EQ(Record().totalSpins, 6);
    EXPECT_EQ(Record().totalAdSpins, 5);
    EXPECT_EQ(stateChanges, 6);
    EXPECT_EQ(Wheel().GetRefreshDate(), DateTime(2024, 3, 11, DateTimeKind::Utc));
}

TEST_F(ProfileWheelTest, AWinRaisesItsSectorSoItsNextPrizeAndWeightAreTheNextEntries) {
    EXPECT_EQ(Wheel().Spin(), 0);
    EXPECT_EQ(Record().slotsLevels, (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(Wheel().Spin(), 0);
    EXPECT_EQ(Record().slotsLevels, (std::vector<std::int32_t>{2, 0}));
    const Scheme::WheelSlotData& sector = Cfg::wheel->slots->front();
    EXPECT_EQ(sector.CountAt(0), 10);
    EXPECT_EQ(sector.CountAt(1), 20);
    EXPECT_EQ(sector.WeightAt(2), 3);
}

TEST_F(ProfileWheelTest, TheNextDayOfTheGameClockStartsANewSeriesAtTheNextCheck) {
    SpinAll();
    ShiftClock(TimeSpan::FromHours(9));
    // The stored series is untouched until something asks.
    EXPECT_EQ(Record().spinCount, 6);
    EXPECT_TRUE(Wheel().IsFreeSpin());
    EXPECT_EQ(Record().spinCount, 0);
    EXPECT_EQ(Record().slotsLevels, std::vector<std::int32_t>{});
    EXPECT_EQ(Wheel().GetRefreshDate(), DateTime(2024, 3, 12, DateTimeKind::Utc));
    // The totals are the profile's, not the day's.
    EXPECT_EQ(Record().totalSpins, 6);
}

TEST_F(ProfileWheelTest, AClockSetBackAndForthGivesNoExtraSpins) {
    SpinAll();
    ShiftClock(-TimeSpan::FromDays(1));
    EXPECT_FALSE(Wheel().HasSpins());
    // The countdown runs to the midnight that ends the series played.
    EXPECT_EQ(Wheel().GetRefreshDate(), DateTime(2024, 3, 11, DateTimeKind::Utc));
    ShiftClock(TimeSpan::Zero);
    EXPECT_FALSE(Wheel().HasSpins());
    ShiftClock(TimeSpan::FromDays(1));
    EXPECT_TRUE(Wheel().HasSpins());
}

TEST_F(ProfileWheelTest, ASpinOnAClockSetBackKeepsTheSeriesDay) {
    ASSERT_EQ(Wheel().Spin(), 0);
    ShiftClock(-TimeSpan::FromDays(2));
    ASSERT_EQ(Wheel().Spin(), 0);
    EXPECT_EQ(Record().seriesDate, DateTime(2024, 3, 10, 15, 30, 0, DateTimeKind::Utc));
    ShiftClock(TimeSpan::Zero);
    EXPECT_EQ(Wheel().GetSpinsCount(), 2);
}

TEST_F(ProfileWheelTest, NoSectorThatCanWinRefusesTheSpinAndCountsNothing) {
    Cfg::wheel->slots = std::vector<Scheme::WheelSlotData>{Sector({10}, {0}), Sector({20}, {3, 0})};
    // Today's series, in which the second sector has won once.
    Wheel().RefreshWheel();
    Profile::wheel->data->slotsLevels = std::vector<std::int32_t>{0, 1};
    EXPECT_EQ(Wheel().Spin(), -1);
    EXPECT_EQ(Record().spinCount, 0);
    EXPECT_EQ(Record().totalSpins, 0);
    EXPECT_EQ(Record().slotsLevels, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(stateChanges, 0);
}

TEST_F(ProfileWheelTest, TheSeriesSurvivesARestart) {
    ASSERT_EQ(Wheel().Spin(), 0);
    ASSERT_EQ(Wheel().Spin(), 0);
    Wheel().SetSeen();
    Relaunch();
    EXPECT_EQ(Wheel().GetSpinsCount(), 2);
    EXPECT_EQ(Record().slotsLevels, (std::vector<std::int32_t>{2, 0}));
    EXPECT_EQ(Record().totalAdSpins, 1);
    EXPECT_TRUE(Wheel().IsSeenToday());
    EXPECT_EQ(Stored("wheel"),
              R"({"seriesDate":"2024-03-10T15:30:00Z","spinCount":2,"shownDate":"2024-03-10T15:30:00Z",)"
              R"("slotsLevels":[2,0],"totalSpins":2,"totalAdSpins":1})");
}

TEST_F(ProfileWheelTest, TheWheelOpensAtItsLevelOnlyWhenItHasSectors) {
    struct Case {
        std::int32_t level;
        bool emptySlots;
        bool noSlots;
        bool opened;
    };
    for (const Case& c : {Case{3, false, false, false}, Case{4, false, false, true},
                          Case{40, true, false, false}, Case{40, false, true, false}}) {
        Profile::levels->data->currentLevel = c.level;
        if (c.emptySlots)
            Cfg::wheel->slots = std::vector<Scheme::WheelSlotData>{};
        if (c.noSlots)
            Cfg::wheel->slots.reset();
        EXPECT_EQ(Wheel().IsOpenedByLevel(), c.opened) << c.level;
    }
}

TEST_F(ProfileWheelTest, SeenTodayLastsUntilTheGameClocksNextDay) {
    EXPECT_FALSE(Wheel().IsSeenToday());
    Wheel().SetSeen();
    EXPECT_TRUE(Wheel().IsSeenToday());
    clock.Advance(8 * 3600);
    EXPECT_TRUE(Wheel().IsSeenToday());
    EXPECT_FALSE(Wheel().NeedAutoShow());
    ShiftClock(TimeSpan::FromHours(1));
    EXPECT_FALSE(Wheel().IsSeenToday());
    EXPECT_TRUE(Wheel().NeedAutoShow());
    Wheel().AutoShow();
    EXPECT_FALSE(Wheel().NeedAutoShow());
}

}  // namespace
}  // namespace Game

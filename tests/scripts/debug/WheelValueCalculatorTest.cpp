// The daily wheel's value by simulation: the report's exact text from known picks, totals past
// 32 bits, and a wheel on which nothing can win.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "libs/core/DefaultRNG.h"
#include "libs/core/IRNG.h"
#include "scripts/debug/WheelValueCalculator.h"
#include "scripts/scheme/WheelData.h"

namespace Game {
namespace {

// Answers each weighted pick with the next scripted draw.
class PickScript : public VardixGames::Core::IRNG {
public:
    explicit PickScript(std::initializer_list<std::int32_t> draws) : draws_(draws) {}

    std::int32_t IntRange(std::int32_t min, std::int32_t maxInclude) override {
        EXPECT_FALSE(draws_.empty()) << "more picks than scripted";
        const std::int32_t draw = draws_.empty() ? min : draws_.front();
        if (!draws_.empty())
            draws_.pop_front();
        EXPECT_GE(draw, min);
        EXPECT_LE(draw, maxInclude);
        return draw;
    }
    float FloatRange(float min, float) override { return min; }
    float FloatRandom() override { return 0; }
    void SetSeed(std::int32_t) override {}
    void SetSeed(std::string_view) override {}
    std::int32_t RefreshSeed() override { return 0; }

    bool Done() const { return draws_.empty(); }

private:
    std::deque<std::int32_t> draws_;
};

Scheme::WheelSlotData Sector(const char* give, std::vector<std::int32_t> count,
                             std::vector<std::int32_t> weight) {
    Scheme::WheelSlotData sector;
    sector.give = give;
    sector.count = std::move(count);
    sector.weight = std::move(weight);
    return sector;
}

Scheme::WheelData Wheel(std::int32_t freeSpins, std::int32_t adSpins,
                        std::vector<Scheme::WheelSlotData> slots) {
    Scheme::WheelData wheel;
    wheel.freeSpins = freeSpins;
    wheel.adSpins = adSpins;
    wheel.slots = std::move(slots);
    return wheel;
}

TEST(WheelValueCalculatorTest, TheReportCountsValueWinsAndSpinsBeforeTheGoldSector) {
    // Equal weights: a draw of 1 picks the coins, 2 the gold wheel. Three series of two spins:
    // coins then coins, gold then coins, coins then gold.
    PickScript picks{1, 1, 2, 1, 1, 2};
    const Scheme::WheelData wheel =
        Wheel(1, 1, {Sector("coins", {1, 2}, {1}), Sector("gold_wheel", {1}, {1})});

    const std::string report = WheelValueCalculator::Calculate(wheel, &picks, 3);

    EXPECT_TRUE(picks.Done());
    EXPECT_EQ(report,
              "Spin: Bucks value, [slot index, give count]\n"
              "1: 0.6666667, [0, 2], [1, 1] no extra: 2\n"
              "2: 1, [0, 2], [1, 1] no extra: 1");
    EXPECT_EQ(WheelValueCalculator::Title(), "Расчёт ценности 100000 циклов");
}

TEST(WheelValueCalculatorTest, TotalsPastThirtyTwoBitsAverageExactly) {
    // The second sector can never win; every spin of every series takes the coins at its level.
    auto seeded = VardixGames::Core::DefaultRNG::FromSeed(46);
    const Scheme::WheelData wheel =
        Wheel(1, 1, {Sector("coins", {50000, 60000}, {1}), Sector("hammer", {1}, {0})});

    EXPECT_EQ(WheelValueCalculator::Calculate(wheel, seeded.get()),
              "Spin: Bucks value, [slot index, give count]\n"
              "1: 50000, [0, 100000] no extra: 100000\n"
              "2: 60000, [0, 100000] no extra: 100000");
}

TEST(WheelValueCalculatorTest, UnitValuesPriceTheBoostersAndNothingElse) {
    const std::pair<const char*, std::int32_t> cases[] = {
        {"wild", 240}, {"hammer", 150}, {"randomizer", 120}, {"finder", 180},
        {"coins", 1},  {"lives", 0},    {"gold_wheel", 0},   {"", 0}};
    for (const auto& [item, value] : cases)
        EXPECT_EQ(WheelValueCalculator::UnitValue(item), value) << item;
}

TEST(WheelValueCalculatorTest, AWheelOnWhichNothingCanWinGivesOneLineAndNoPick) {
    PickScript noPicks{};
    const std::pair<const char*, Scheme::WheelData> cases[] = {
        {"no sectors", Wheel(1, 5, {})},
        {"zero weights", Wheel(1, 5, {Sector("coins", {5}, {0}), Sector("wild", {1}, {})})},
    };
    for (const auto& [name, wheel] : cases) {
        const std::string report = WheelValueCalculator::Calculate(wheel, &noPicks);
        EXPECT_EQ(report.find('\n'), std::string::npos) << name << ": " << report;
        EXPECT_NE(report.find("nothing to calculate"), std::string::npos) << name << ": " << report;
    }
}

}  // namespace
}  // namespace Game

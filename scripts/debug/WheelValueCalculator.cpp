/*
 * Estimates the worth of a wheel series by simulation. Calculate looks up each sector's unit
 * value, then plays the requested number of series through WheelManager::Spin, adding every result
 * to the totals of its spin position. Sector levels carry over between the spins of one series but
 * not between series. Report finally turns the totals into text, dividing each value by the number
 * of series.
 */
#include "scripts/debug/WheelValueCalculator.h"

#include <map>
#include <vector>

#include "engine/base/Format.h"
#include "libs/core/WeightList.h"
#include "scripts/feature/wheel/WheelManager.h"
#include "scripts/scheme/WheelData.h"

namespace Game {

namespace {

struct SpinTotals {
    // 64 bits: a large prize times many series overflows 32.
    std::int64_t value = 0;
    // Keyed by sector index, so the report lists sectors in index order; a sector that never won
    // at this position has no entry.
    std::map<std::int32_t, std::int32_t> wins;
    std::int32_t noExtra = 0;
};

std::string Report(const std::vector<SpinTotals>& spins, std::int32_t series) {
    std::string text = "Spin: Bucks value, [slot index, give count]";
    for (std::size_t s = 0; s < spins.size(); ++s) {
        std::string wins;
        for (const auto& [index, count] : spins[s].wins) {
            if (!wins.empty())
                wins += ", ";
            wins += Engine::Format("[{0}, {1}]", index, count);
        }
        const float average = static_cast<float>(spins[s].value) / static_cast<float>(series);
        text += "\n" + Engine::Format("{0}: {1}, {2} no extra: {3}", s + 1, average, wins, spins[s].noExtra);
    }
    return text;
}

}  // namespace

std::int32_t WheelValueCalculator::UnitValue(const std::string& item) {
    static const std::map<std::string, std::int32_t, std::less<>> values{
        {"wild", 240}, {"hammer", 150}, {"randomizer", 120}, {"finder", 180}, {"coins", 1}};
    const auto found = values.find(item);
    // Unknown items count as 0, so they lower the average instead of stopping the calculation.
    return found == values.end() ? 0 : found->second;
}

std::string WheelValueCalculator::Calculate(const Scheme::WheelData& config, VardixGames::Core::IRNG* rng,
                                            std::int32_t series) {
    if (!config.slots || config.slots->empty())
        return "The wheel has no sectors: nothing to calculate";
    const std::vector<Scheme::WheelSlotData>& sectors = *config.slots;
    const std::int32_t spinsPerSeries = config.freeSpins + config.adSpins;
    // One entry per spin position; a negative sum is treated as no spins, because the cast to an
    // unsigned size would make it huge.
    std::vector<SpinTotals> spins(static_cast<std::size_t>(spinsPerSeries > 0 ? spinsPerSeries : 0));
    // What each sector's prize is worth and whether it opens the gold wheel, looked up once.
    std::vector<std::int32_t> unitValues;
    std::vector<bool> goldSectors;
    for (const Scheme::WheelSlotData& sector : sectors) {
        const std::string item = sector.give.value_or(std::string());
        unitValues.push_back(UnitValue(item));
        goldSectors.push_back(item == WheelManager::GoldSector);
    }
    VardixGames::Json::List<std::int32_t> levels = std::vector<std::int32_t>(sectors.size(), 0);
    VardixGames::Core::WeightList<std::int32_t> candidates;

    for (std::int32_t run = 0; run < series; ++run) {
        // Every series starts with all sectors at level 0, so wins of an earlier series do not
        // affect its prizes.
        std::fill(levels->begin(), levels->end(), 0);
        bool noExtra = true;
        for (SpinTotals& spin : spins) {
            const std::int32_t index = WheelManager::Spin(levels, config.slots, candidates, rng);
            if (index < 0)
                return "No sector of the wheel can win: nothing to calculate";
            const auto at = static_cast<std::size_t>(index);
            std::int32_t& level = (*levels)[at];
            // Uses the level before this win raises it. The count is widened first, so the product
            // is computed in 64 bits: a count of 2 hammers adds 2 * 150 = 300.
            spin.value += std::int64_t{sectors[at].CountAt(level)} * unitValues[at];
            ++spin.wins[index];
            // A gold win ends the streak for the rest of the series. If gold first comes at spin
            // 3, only spins 1 and 2 of that series are counted.
            if (goldSectors[at])
                noExtra = false;
            else if (noExtra)
                ++spin.noExtra;
            ++level;
        }
    }
    return Report(spins, series);
}

std::string WheelValueCalculator::Title(std::int32_t series) {
    return Engine::Format("Расчёт ценности {0} циклов", series);
}

}  // namespace Game

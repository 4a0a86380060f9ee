/*
 * Draws a wheel's winner by weighted chance. The list of levels is first made to fit the sectors,
 * in the caller's own object, so that no lookup runs past its end. Sectors with a positive weight
 * at their level then become candidates, and the random source picks one. The shorter overload
 * only supplies a temporary candidate list.
 */
#include "scripts/feature/wheel/WheelManager.h"

#include <cstddef>
#include <vector>

#include "engine/base/Log.h"
#include "libs/core/WeightList.h"

namespace Game {

std::int32_t WheelManager::Spin(VardixGames::Json::List<std::int32_t>& slotLevels,
                                const VardixGames::Json::List<Scheme::WheelSlotData>& sectors,
                                VardixGames::Core::IRNG* rng) {
    VardixGames::Core::WeightList<std::int32_t> candidates;
    return Spin(slotLevels, sectors, candidates, rng);
}

std::int32_t WheelManager::Spin(VardixGames::Json::List<std::int32_t>& slotLevels,
                                const VardixGames::Json::List<Scheme::WheelSlotData>& sectors,
                                VardixGames::Core::WeightList<std::int32_t>& candidates,
                                VardixGames::Core::IRNG* rng) {
    if (!slotLevels)
        slotLevels.emplace();
    const std::vector<Scheme::WheelSlotData> none;
    const std::vector<Scheme::WheelSlotData>& list = sectors ? *sectors : none;
    // Only ever grows: with three sectors, levels {2} become {2, 0, 0}, while surplus levels stay.
    if (slotLevels->size() < list.size())
        slotLevels->resize(list.size(), 0);

    candidates.Clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::int32_t weight = list[i].WeightAt((*slotLevels)[i]);
        // Candidates carry their original index, so weights 5, 0, 3 leave a draw between 0 and 2.
        if (weight > 0)
            candidates.Add(static_cast<std::int32_t>(i), weight);
    }
    if (candidates.GetTotalWeight() <= 0) {
        Engine::Log::Warning("[Wheel] No sector can win at its level; the spin is refused");
        return -1;
    }
    return candidates.GetRandomElement(rng);
}

}  // namespace Game

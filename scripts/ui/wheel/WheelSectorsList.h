#pragma once
// The sectors of a wheel, one view per sector, each turned to its place.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "libs/ui/lists/SmallList.h"
#include "scripts/feature/wheel/WheelSectorInfo.h"
#include "scripts/ui/wheel/WheelSector.h"

namespace Game {

class WheelSectorsList : public VardixGames::UI::SmallList<WheelSector, WheelSectorInfo> {
public:
    void SetData(std::vector<WheelSectorInfo> records) override {
        SmallList::SetData(std::move(records));
        for (auto& view : items) {
            if (WheelSector* sector = view.Get()) {
                sector->Object().SetName("Sector" + std::to_string(sector->info.index));
                sector->UpdateView(static_cast<std::int32_t>(items.size()));
            }
        }
    }

    // The view of the sector at `index`, if shown.
    WheelSector* At(std::int32_t index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= items.size())
            return nullptr;
        return items[static_cast<std::size_t>(index)].Get();
    }
};

}  // namespace Game

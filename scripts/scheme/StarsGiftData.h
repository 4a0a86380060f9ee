#pragma once
// The "stars_gift" configuration: from which level it runs, its tooltip, the extra-goal reward and
// the stages.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"
#include "scripts/scheme/StarsGiftStage.h"

namespace Scheme {

struct StarsGiftData : VersionedConfig {
    std::int32_t LevelStart = 0;
    std::int32_t TooltipDurationSeconds = 0;
    std::int32_t ExtraGoalReward = 0;
    VardixGames::Json::List<StarsGiftStage> GiftStages;

    // The stage numbered index + 1, else the last stage; none without stages.
    const StarsGiftStage* GetStage(std::int32_t index) const {
        if (!GiftStages || GiftStages->empty()) {
            return nullptr;
        }
        for (const StarsGiftStage& stage : *GiftStages) {
            if (static_cast<std::int64_t>(stage.Stage) == static_cast<std::int64_t>(index) + 1) {
                return &stage;
            }
        }
        return &GiftStages->back();
    }

    // Without stages there is no stage to fill; one needing no star would pay at every menu entry.
    std::optional<std::string> UnusableMember() const {
        if (!GiftStages || GiftStages->empty())
            return "GiftStages empty";
        for (std::size_t i = 0; i < GiftStages->size(); ++i)
            if ((*GiftStages)[i].StarsCapacity < 1)
                return "GiftStages[" + std::to_string(i) + "].StarsCapacity below 1";
        return std::nullopt;
    }

    bool operator==(const StarsGiftData&) const = default;

    VARDIX_JSON_RECORD(StarsGiftData, LevelStart, TooltipDurationSeconds, ExtraGoalReward, GiftStages,
                       version)
};

}  // namespace Scheme

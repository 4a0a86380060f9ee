#pragma once
// What the statistics need about the player (module "stats"): install time and version, the
// session counter, the random unique id (also the settings' player id) and words found by length.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "scripts/profile/module/ProfileModule.h"
#include "scripts/scheme/ProfileStatsData.h"

namespace Game {

class ProfileStats : public ProfileModule<Scheme::ProfileStatsData> {
public:
    static constexpr int UniqueHashLength = 8;

    std::string GetModuleName() const override { return "stats"; }

    // Once per launch, after every module is loaded: the unique id, a session, the player id.
    void Init();
    void IncreaseSession(bool add);
    std::int32_t FoundWordsCount() const;
    // Counts the words of 2 to 9 UTF-16 units by their length.
    void IncreaseFoundWordsNumber(const std::vector<std::optional<std::string>>* words);
};

}  // namespace Game

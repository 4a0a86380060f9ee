#pragma once
// The marathon's profile module (store key "marathon"): which occurrence the player joined, the
// scores and the seed of the opponents. The opponents themselves (the bucket) are drawn again
// from the seed when first needed and never saved.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "libs/calendar/CalendarActiveRange.h"
#include "libs/core/Signal.h"
#include "scripts/feature/marathon/bots/BotSettingsData.h"
#include "scripts/feature/marathon/bots/PlayerResultData.h"
#include "scripts/profile/module/ProfileModule.h"
#include "scripts/scheme/MarathonProfileData.h"

namespace Game {

class ProfileMarathon : public ProfileModule<MarathonProfileData> {
public:
    std::string GetModuleName() const override { return "marathon"; }

    // Fired on the next tick after a join or a stop, at once after a claim.
    VardixGames::Core::Signal<> onStateChange;
    std::optional<std::vector<BotSettingsData>> bucket;
    std::int32_t resultCurveIndex = 0;

    // Joins the occurrence: fresh scores, a new target and seed, the start statistics event.
    void Start(const Scheme::CalendarActiveRange& range);
    // A new seed and target score for the occurrence, then the bucket from them.
    void RegenerateBucket(const Scheme::CalendarActiveRange& range);
    // Draws the bucket from the saved seed unless it is there already.
    void RestoreBucket();
    // Every row at `progress` (0..1) of the marathon, best first; the player's row carries the
    // score last seen when `isPrevious`. Needs usable settings (Marathon::IsConfigured).
    std::vector<PlayerResultData> GetScoreTable(float progress, bool isPrevious);
    void AddRating(std::int32_t rating);
    // The current score becomes the one last seen.
    void ViewScore();
    // Leaves the marathon without a result to claim.
    void StopMarathon();
};

}  // namespace Game

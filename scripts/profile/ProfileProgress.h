#pragma once
// The player's rating (module "progress"): the total and the points of the last five weeks in
// which points were earned; the end of a week is reported as a statistics event.

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"
#include "libs/core/Signal.h"
#include "scripts/profile/module/ProfileModule.h"
#include "scripts/scheme/ProfileProgressData.h"

namespace Game {

class ProfileProgress : public ProfileModule<Scheme::ProfileProgressData> {
public:
    static constexpr std::size_t WeeksKept = 5;

    std::string GetModuleName() const override { return "progress"; }

    // Fired with the points of every addition.
    VardixGames::Core::Signal<std::int32_t>& OnChangeRating() { return onChangeRating_; }

    // Adds at the game clock's now, saves and fires OnChangeRating.
    void AddRating(std::int32_t ratingScore);

    // The record's own rule: a new week (by number only) sends the finished week's event and
    // opens an entry; the list keeps the last five entries.
    static void AddRating(Scheme::ProfileProgressData& progress, std::int32_t points, Engine::DateTime now);
    // Gregorian weeks from Monday, week 1 the first with four days in the year.
    static std::int32_t RatingWeek(Engine::DateTime time);

private:
    VardixGames::Core::Signal<std::int32_t> onChangeRating_;
};

}  // namespace Game

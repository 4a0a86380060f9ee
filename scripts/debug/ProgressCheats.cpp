#include "scripts/debug/ProgressCheats.h"

#include <cstdint>
#include <limits>

#include "engine/base/Format.h"
#include "libs/admin/Admin.h"
#include "scripts/debug/CheatForms.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileProgress.h"

namespace Game {

using VardixGames::Admin::Admin;

std::string ProgressCheats::Rating() {
    return std::to_string(Profile::progress->data->rating);
}

bool ProgressCheats::SetRating(std::string_view text) {
    const std::optional<std::int32_t> rating = CheatForms::ParseInt(text);
    if (!rating)
        return false;
    const std::int64_t difference = std::int64_t{*rating} - Profile::progress->data->rating;
    if (difference < std::numeric_limits<std::int32_t>::min() ||
        difference > std::numeric_limits<std::int32_t>::max())
        return false;
    Profile::progress->AddRating(static_cast<std::int32_t>(difference));
    return true;
}

void ProgressCheats::Init() {
    Admin::AddFactory(Engine::Action(&ProgressCheats::AddCheats));
}

void ProgressCheats::AddCheats() {
    Admin::AddInput(Category, "Rating", &Rating, &SetRating);
    // The weeks' ratings of the moment the console opens.
    const std::vector<std::int32_t> weeks =
        Profile::progress->data->weeklyRating.value_or(std::vector<std::int32_t>{});
    for (std::size_t week = 0; week < weeks.size(); ++week) {
        const std::string shown = std::to_string(weeks[week]);
        Admin::ShowValue(Category, Engine::Format("Week {0}", week + 1), [shown] { return shown; });
    }
    CheatForms::AddCleanAllData(Category, Profile::progress);
}

}  // namespace Game

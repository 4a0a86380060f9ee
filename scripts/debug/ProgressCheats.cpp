#include "scripts/debug/ProgressCheats.h"

#include <cstdint>
#include <limits>

#include "scripts/debug/CheatForms.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileProgress.h"

namespace Game {

std::string ProgressCheats::Rating() {
    return std::to_string(Profile::progress->data->rating);
}

bool ProgressCheats::SetRating(std::string_view text) {
    const std::optional<std::int32_t> rating = CheatForms::ParseInt(text);
    if (!rating)
        return false;
    const std::int64_t difference = std::int64_t{*rating} - Profile::progress->data->rating;
    if (difference < std::numeric_limits<std::int32_t>::min() || difference > std::numeric_limits<std::int32_t>::max())
        return false;
    Profile::progress->AddRating(static_cast<std::int32_t>(difference));
    return true;
}

}  // namespace Game

#include "scripts/profile/ProfileStats.h"

#include "engine/base/Utf8.h"
#include "libs/core/StringUtils.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/stats/IdSessionIncreaseStatEvent.h"
#include "scripts/stats/VardixStats.h"

namespace Game {

namespace {
std::int32_t Increment(std::int32_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + 1u);
}
}  // namespace

void ProfileStats::Init() {
    if (!data->uniqueHash || data->uniqueHash->empty()) {
        data->uniqueHash = VardixGames::Core::StringUtils::CreatePassword(UniqueHashLength);
    }
    data->sessionId = Increment(data->sessionId);
    ProfileSettings& settings = *Profile::settings;
    if (settings.data->playerId != data->uniqueHash) {
        settings.data->playerId = data->uniqueHash;
        settings.SetDirty();
    }
    SetDirty();
}

void ProfileStats::IncreaseSession(bool add) {
    if (add && data) {
        data->sessionId = Increment(data->sessionId);
        SetDirty();
    }
    VardixStats::Send(IdSessionIncreaseStatEvent{});
}

std::int32_t ProfileStats::FoundWordsCount() const {
    std::int32_t total = 0;
    if (data && data->numberOfFoundWordsByLength) {
        for (const auto& entry : *data->numberOfFoundWordsByLength) {
            total = static_cast<std::int32_t>(static_cast<std::uint32_t>(total) +
                                              static_cast<std::uint32_t>(entry.second));
        }
    }
    return total;
}

void ProfileStats::IncreaseFoundWordsNumber(const std::vector<std::optional<std::string>>* words) {
    if (!words) {
        return;
    }
    bool counted = false;
    for (const std::optional<std::string>& word : *words) {
        if (!word || word->empty()) {
            continue;
        }
        const auto length = static_cast<std::int32_t>(Engine::Utf8::Utf16Length(*word));
        if (length < 2 || length > 9) {
            continue;
        }
        if (!data->numberOfFoundWordsByLength) {
            data->numberOfFoundWordsByLength.emplace();
        }
        std::int32_t& count = (*data->numberOfFoundWordsByLength)[length];
        count = Increment(count);
        counted = true;
    }
    if (counted) {
        SetDirty();
    }
}

}  // namespace Game

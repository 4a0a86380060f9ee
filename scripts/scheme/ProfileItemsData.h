#pragma once
// The player's stock (store key "storage"): counts by item id and the start of the running
// recovery of lives (the minimum value: none runs).

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Delegate.h"
#include "engine/base/Log.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/ProfileData.h"

namespace Scheme {

struct ProfileItemsData {
    // The loaded "profile" configuration, which a new stock starts from; the profile installs the
    // source, and without one a new stock is empty.
    using ConfigSource = Engine::Delegate<const ProfileData*()>;
    static inline ConfigSource& config = *new ConfigSource;

    VardixGames::Json::StringMap<std::int32_t> storage;
    Engine::DateTime lifeRecoveryStart;

    // Also runs before a stored record is read: a stored "storage" replaces this one whole.
    ProfileItemsData() {
        const ProfileData* profile = config.IsAlive() ? config() : nullptr;
        Engine::Log::Message(profile ? "Cfg.profile Scheme.ProfileData" : "Cfg.profile null");
        storage.emplace();
        storage->set("lives", profile ? profile->livesLimit : 0);
        storage->set("coins", profile ? profile->startCoins : 0);
    }

    bool operator==(const ProfileItemsData&) const = default;

    VARDIX_JSON_RECORD(ProfileItemsData, storage, lifeRecoveryStart)
};

}  // namespace Scheme

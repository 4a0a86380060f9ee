#include "scripts/stats/StatOutbox.h"

#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "libs/json/JsonError.h"
#include "libs/json/JsonUtils.h"

namespace Game {

using VardixGames::Json::JsonUtils;

void StatOutbox::Load() {
    events_.clear();
    first_ = 0;
    overflowing_ = false;
    try {
        if (std::optional<std::vector<std::string>> stored =
                JsonUtils::LoadPref<std::vector<std::string>>(StoreKey)) {
            events_.assign(stored->begin(), stored->end());
        }
    } catch (const VardixGames::Json::JsonError& error) {
        Engine::Log::Error(std::string("[Stat] The stored events cannot be read and are dropped: ") +
                           error.what());
        Engine::KeyValueStore::DeleteKey(StoreKey);
    }
    while (events_.size() > Capacity) {
        events_.pop_front();
    }
}

void StatOutbox::Push(std::string event) {
    events_.push_back(std::move(event));
    if (events_.size() > Capacity) {
        events_.pop_front();
        ++first_;
        if (!overflowing_) {
            Engine::Log::Warning("[Stat] More than " + std::to_string(Capacity) +
                                 " events wait for the server; the oldest are dropped");
        }
        overflowing_ = true;
    }
    Save();
}

void StatOutbox::RemoveBefore(std::uint64_t end) {
    bool removed = false;
    while (first_ < end && !events_.empty()) {
        events_.pop_front();
        ++first_;
        removed = true;
    }
    if (removed) {
        overflowing_ = false;
        Save();
    }
}

void StatOutbox::Save() const {
    JsonUtils::SavePref(StoreKey, std::vector<std::string>(events_.begin(), events_.end()));
}

}  // namespace Game

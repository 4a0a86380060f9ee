/*
 * Keeps an ordered list of distinct flag names and answers lookups by scanning it. The constructor
 * reads the settings resource once and seeds the list from it. Set, Toggle and the list overloads
 * funnel into the single-name Add and Remove, which test the protection; RemoveAll and
 * LoadDebugFlags write the list directly and so bypass that test. One string serves as both
 * resource path and storage key.
 */
#include "libs/ab/FlagsData.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "libs/json/JsonError.h"
#include "libs/json/JsonUtils.h"

namespace VardixGames::AB {

namespace {

FlagsSettings LoadSettings(const std::string& resourcePath) {
    std::optional<FlagsSettings> settings;
    try {
        settings = Json::JsonUtils::LoadResource<FlagsSettings>(resourcePath);
    } catch (const Json::JsonError& error) {
        throw std::runtime_error("Flag settings " + resourcePath + " cannot be read: " + error.what());
    }
    if (!settings) {
        throw std::runtime_error("Flag settings " + resourcePath + " not found");
    }
    return *settings;
}

}  // namespace

// settings is declared before resourcePath, so path is still whole when LoadSettings reads it and
// is moved from only afterwards.
FlagsData::FlagsData(std::string path) : settings(LoadSettings(path)), resourcePath(std::move(path)) {
    if (settings.flags) {
        for (const FlagItemSettings& item : *settings.flags) {
            if (item.isSet && item.name) {
                Add(*item.name);
            }
        }
    }
    // Copied last: Add refuses names once this is true, so a protected set would otherwise start
    // empty.
    protectFromChanges = settings.protectFromChanges;
}

bool FlagsData::HasFlag(std::string_view flagName) const {
    return std::find(flags.begin(), flags.end(), flagName) != flags.end();
}

void FlagsData::Add(const std::string& name) {
    if (!protectFromChanges && !HasFlag(name)) {
        flags.push_back(name);
    }
}

void FlagsData::Add(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        Add(name);
    }
}

void FlagsData::Remove(std::string_view name) {
    if (!protectFromChanges) {
        std::erase(flags, name);
    }
}

void FlagsData::Remove(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        Remove(name);
    }
}

void FlagsData::Set(const std::string& name, bool value) {
    if (value) {
        Add(name);
    } else {
        Remove(name);
    }
}

void FlagsData::Toggle(const std::string& name) {
    Set(name, !HasFlag(name));
}

void FlagsData::Load(const Json::List<std::string>& newFlags) {
    // Tested before the clear, because Add would refuse the new names and leave a protected set
    // empty.
    if (protectFromChanges) {
        return;
    }
    flags.clear();
    if (newFlags) {
        Add(*newFlags);
    }
}

void FlagsData::RemoveAll() {
    flags.clear();
}

std::vector<std::string> FlagsData::GetAvailableFlags() const {
    std::vector<std::string> names;
    if (settings.flags) {
        for (const FlagItemSettings& item : *settings.flags) {
            // A nameless item still takes a slot, so index i here matches index i of
            // settings.flags.
            names.push_back(item.name.value_or(""));
        }
    }
    return names;
}

void FlagsData::SaveState() const {
    Json::JsonUtils::SavePref(resourcePath, flags);
}

void FlagsData::LoadDebugFlags() {
    std::optional<std::vector<std::string>> stored;
    try {
        stored = Json::JsonUtils::LoadPref<std::vector<std::string>>(resourcePath);
    } catch (const Json::JsonError& error) {
        Engine::Log::Error("[Flags] Stored debug flags cannot be read: " + std::string(error.what()));
        return;
    }
    if (!stored) {
        return;
    }
    // Reached only after a good read, so a failed or absent one leaves the set as it was. Add is
    // not used because it refuses names while protected; stored a, b, a gives a, b.
    flags.clear();
    for (const std::string& name : *stored) {
        if (!HasFlag(name)) {
            flags.push_back(name);
        }
    }
}

void FlagsData::ClearState() const {
    Engine::KeyValueStore::DeleteKey(resourcePath);
}

}  // namespace VardixGames::AB

#pragma once
// A set of feature flags: starts as the shipped settings' set flags, can be replaced from the
// configuration unless the settings protect it. The debug tools keep a set of their own in the
// key-value store under the settings' path.

#include <string>
#include <string_view>
#include <vector>

#include "libs/ab/FlagsSettings.h"
#include "libs/json/JsonTypes.h"

namespace VardixGames::AB {

class FlagsData {
public:
    // Loads the settings at `resourcePath`. A missing or unreadable settings file is a packaging
    // fault: it raises an error that names the file (and the member for a bad value).
    explicit FlagsData(std::string resourcePath);

    bool HasFlag(std::string_view flagName) const;
    // Add, Remove, Set, Toggle and Load change nothing while the set is protected.
    void Add(const std::string& name);
    void Add(const std::vector<std::string>& names);
    void Remove(std::string_view name);
    void Remove(const std::vector<std::string>& names);
    void Set(const std::string& name, bool value);
    void Toggle(const std::string& name);
    // The set becomes the names in order, once each; a null list counts as an empty one.
    void Load(const VardixGames::Json::List<std::string>& newFlags);
    // Clears the set, protected or not.
    void RemoveAll();
    // Every flag of the settings, in order.
    std::vector<std::string> GetAvailableFlags() const;

    // The debug tools' stored set.
    void SaveState() const;
    // Replaces the set by the stored one when there is one, protected or not.
    void LoadDebugFlags();
    void ClearState() const;

    bool protectFromChanges = false;
    std::vector<std::string> flags;
    FlagsSettings settings;
    std::string resourcePath;
};

}  // namespace VardixGames::AB

#pragma once
// Helpers over dictionaries (insertion-ordered maps).

#include <utility>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace VardixGames::Core {

class DictionaryExtensions {
public:
    template <typename K, typename V>
    static V TryGetOrDefault(const Engine::OrderedMap<K, V>& dict, const K& key, V defaultValue) {
        const V* value = dict.find(key);
        return value ? *value : std::move(defaultValue);
    }

    // The pairs in the map's enumeration order.
    template <typename K, typename V>
    static std::vector<std::pair<K, V>> ToKeyValuePairList(const Engine::OrderedMap<K, V>& dict) {
        std::vector<std::pair<K, V>> pairs;
        for (const auto& [key, value] : dict)
            pairs.emplace_back(key, value);
        return pairs;
    }
};

}  // namespace VardixGames::Core

#pragma once
// Merging of dictionaries where the last one wins, as the localization's named values need.

#include "engine/base/OrderedMap.h"

namespace VardixGames::Core {

class MergeUtils {
public:
    // A new map filled in argument order; a later entry overwrites an earlier one of the same key.
    template <typename K, typename V, typename... More>
    static Engine::OrderedMap<K, V> Merge(const Engine::OrderedMap<K, V>& first, const More&... more) {
        Engine::OrderedMap<K, V> merged;
        for (const auto* dict : {&first, &more...}) {
            for (const auto& [key, value] : *dict)
                merged[key] = value;
        }
        return merged;
    }
};

}  // namespace VardixGames::Core

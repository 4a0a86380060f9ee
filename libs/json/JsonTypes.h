#pragma once
// The member types records use for values that JSON may give as null: absent lists and maps are
// null, not empty, unless the record's constructor creates them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace VardixGames::Json {

using NullableString = std::optional<std::string>;

template <typename T>
using List = std::optional<std::vector<T>>;

template <typename V>
using StringMap = std::optional<Engine::OrderedMap<std::string, V>>;

template <typename V>
using IntMap = std::optional<Engine::OrderedMap<std::int32_t, V>>;

}  // namespace VardixGames::Json

#pragma once
// How letters are drawn from weighted groups: a group first, or every letter by its group's weight.

#include <cstdint>

namespace Scheme {

enum class ExtraDeckAlgorithmWeightType : std::int32_t { fromGroup = 0, fromAnyLetters = 1 };

}  // namespace Scheme

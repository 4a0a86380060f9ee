#pragma once
// The kind of a level's extra goal.

#include <cstdint>

namespace Scheme {

enum class ExtraGoalType : std::int32_t { None = 0, Score = 1, WordsLength = 2, Time = 3 };

}  // namespace Scheme

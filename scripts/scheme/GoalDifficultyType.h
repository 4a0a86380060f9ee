#pragma once
// The difficulty of a level, which picks its goals and its deck size.

#include <cstdint>

namespace Scheme {

enum class GoalDifficultyType : std::int32_t { Easy = 0, Medium = 1, Hard = 2, VeryHard = 3 };

}  // namespace Scheme

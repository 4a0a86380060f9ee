#pragma once
// The entrance animations a block can play on one of its parts.

namespace VardixGames::UI {

enum class Animation : int { FadeIn = 0, FadeInFromBottom = 1, FadeInWithScale = 2, ScalePunch = 3 };

}  // namespace VardixGames::UI

#pragma once
// The gestures the tap handlers tell apart; TouchEvents::Tap also tags the handlers of AddTap.

namespace VardixGames::UI {

enum class TouchEvents : int { Tap = 0, LongTap = 1 };

}  // namespace VardixGames::UI

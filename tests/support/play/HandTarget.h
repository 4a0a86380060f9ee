#pragma once
// Where the tutorial's hand points: the nearest object above the hand's middle that takes taps and
// is neither the overlay itself nor a screen-filling background, looked for straight up from the finger, then
// from further across the hand's width (a small target may reach into the hand's picture).
// Shared by the playthrough tests and the screenshot program.

#include <optional>

#include "engine/scene/Vector2.h"

namespace Game {
class TutorialPanel;
}

namespace TestSupport {

// The screen point to tap; none while the hand is hidden or points at nothing.
std::optional<Engine::Vector2> HandTarget(const Game::TutorialPanel& panel);

}  // namespace TestSupport

#pragma once
// Follows a tutorial on the screen as a player would, for the playthrough tests: it reads the
// tip and its text, finds what the hand points at (HandTarget) and taps there, taps the tip's OK, and records
// the statistics steps and skips the tutorials send.

#include <string>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/scene/Vector2.h"
#include "tests/support/frame/FrameDriver.h"

namespace Engine {
class GameObject;
}

namespace Game {
class TutorialEvent;
class TutorialPanel;
class TutorialSkipEvent;
}  // namespace Game

namespace TestSupport {

class TutorialGuide {
public:
    // Hears the statistics bus from now on: make it after the boot.
    explicit TutorialGuide(FrameDriver& driver);
    ~TutorialGuide();
    TutorialGuide(const TutorialGuide&) = delete;
    TutorialGuide& operator=(const TutorialGuide&) = delete;

    static Game::TutorialPanel* Panel();
    // Frames until the overlay shows a tip; false when it did not.
    bool WaitForTip(int maxFrames = 300);
    // The key of the tip's text while the tip is shown, else empty.
    std::string TipKey() const;
    bool TipHasButton() const;
    bool HandShown() const;
    bool ArrowShown() const;

    Engine::Vector2 PointedPoint() const;
    // The top-most object hit where the hand points; null when the hand is hidden.
    Engine::GameObject* PointedObject() const;
    // The hand points at the object or one of its parts.
    bool PointsAt(const Engine::GameObject& object) const;
    // A tap where the hand points, then a moment for the screen to answer.
    void TapPointed();
    void TapOk();
    // Follows the overlay from its first tip until it closes: OK on a tip with a button, else a
    // tap where the hand points, else the apply button; false when no tip came or the overlay is
    // still up after `maxTaps`.
    bool Follow(int maxTaps = 30);

    const std::vector<int>& Steps() const { return steps_; }
    const std::vector<int>& Skips() const { return skips_; }

private:
    void Pause();

    FrameDriver& driver_;
    std::vector<int> steps_;
    std::vector<int> skips_;
    Engine::Delegate<void(const Game::TutorialEvent&)> onStep_;
    Engine::Delegate<void(const Game::TutorialSkipEvent&)> onSkip_;
};

}  // namespace TestSupport

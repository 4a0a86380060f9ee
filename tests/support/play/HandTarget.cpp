#include "tests/support/play/HandTarget.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "scripts/tutorial/ui/TutorialPanel.h"
#include "scripts/tutorial/ui/TutorialTapHand.h"

namespace TestSupport {

namespace {

constexpr float kLookStep = 3;
constexpr float kLookFarthest = 150;
// Shares of the hand's width, the finger first.
constexpr float kAcrossTheHand[] = {0.4f, 0.2f, 0.6f, 0.05f, 0.8f, 0.95f};

}  // namespace

std::optional<Engine::Vector2> HandTarget(const Game::TutorialPanel& panel) {
    if (!panel.hand || !panel.hand->hand || !panel.hand->Object().ActiveInHierarchy())
        return std::nullopt;
    const auto corners = panel.hand->hand->Transform().WorldCorners();
    float left = corners[0].x;
    float right = corners[0].x;
    float top = corners[0].y;
    float bottom = corners[0].y;
    for (const Engine::Vector2& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::max(top, corner.y);
        bottom = std::min(bottom, corner.y);
    }
    const float width = right - left;
    for (float y = (top + bottom) / 2; y <= top + kLookFarthest; y += kLookStep) {
        for (float share : kAcrossTheHand) {
            const Engine::Vector2 point{left + width * share, y};
            const Engine::GameObject* hit = Engine::EventSystem::Raycast(point);
            if (hit && !hit->IsDescendantOf(panel.Object()))
                return point;
        }
    }
    return std::nullopt;
}

}  // namespace TestSupport

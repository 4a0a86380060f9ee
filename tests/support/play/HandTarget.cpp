#include "tests/support/play/HandTarget.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "scripts/tutorial/ui/TutorialPanel.h"
#include "scripts/tutorial/ui/TutorialTapHand.h"

namespace TestSupport {

namespace {

constexpr float kLookStep = 3;
constexpr float kLookFarthest = 150;
// Shares of the hand's width, the finger first.
constexpr float kAcrossTheHand[] = {0.4f, 0.2f, 0.6f, 0.05f, 0.8f, 0.95f};

struct Box {
    float left, right, bottom, top;
};

Box BoxOf(const Engine::RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    Box box{corners[0].x, corners[0].x, corners[0].y, corners[0].y};
    for (const Engine::Vector2& corner : corners) {
        box.left = std::min(box.left, corner.x);
        box.right = std::max(box.right, corner.x);
        box.top = std::max(box.top, corner.y);
        box.bottom = std::min(box.bottom, corner.y);
    }
    return box;
}

// A screen's background or blocker: no hand points at it, and with no tip up it shows between
// the hand and its target.
bool FillsTheScreen(const Engine::GameObject& object) {
    const Box box = BoxOf(object.Transform());
    const Engine::Vector2 screen = Engine::Canvas::ScreenSize();
    return box.right - box.left >= screen.x && box.top - box.bottom >= screen.y;
}

// Something there takes taps: a popup's window around its button does not.
bool Tappable(const Engine::GameObject& hit) {
    for (const Engine::GameObject* object = &hit; object; object = object->Parent()) {
        for (const auto& component : object->AllComponents()) {
            if ((dynamic_cast<const Engine::IPointerClickHandler*>(component.get()) ||
                 dynamic_cast<const Engine::IPointerDownHandler*>(component.get())) &&
                component->IsActiveAndEnabled())
                return true;
        }
    }
    return false;
}

}  // namespace

std::optional<Engine::Vector2> HandTarget(const Game::TutorialPanel& panel) {
    if (!panel.hand || !panel.hand->hand || !panel.hand->Object().ActiveInHierarchy())
        return std::nullopt;
    const Box hand = BoxOf(panel.hand->hand->Transform());
    const float width = hand.right - hand.left;
    // Straight up from the finger first: beside it, the next object below the target (a booster
    // button under a card) may reach into the hand's picture.
    for (float share : kAcrossTheHand) {
        for (float y = (hand.top + hand.bottom) / 2; y <= hand.top + kLookFarthest; y += kLookStep) {
            const Engine::Vector2 point{hand.left + width * share, y};
            const Engine::GameObject* hit = Engine::EventSystem::Raycast(point);
            if (hit && !hit->IsDescendantOf(panel.Object()) && !FillsTheScreen(*hit) && Tappable(*hit))
                return point;
        }
    }
    return std::nullopt;
}

}  // namespace TestSupport

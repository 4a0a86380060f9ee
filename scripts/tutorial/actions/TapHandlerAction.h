#pragma once
// A step that waits for a tap on a tap handler, or, given a predicate, until the predicate holds.
// It can also own a dimming tint over the rest of the screen and the sorting it changed for it;
// no script makes one, but clearing the step (with autoClear) or RemoveTint takes it away and
// puts the sorting back.

#include <functional>

#include "engine/anim/Tween.h"
#include "engine/scene/Weak.h"
#include "scripts/tutorial/TutorialAction.h"

namespace Engine {
class Canvas;
class Component;
class GameObject;
}  // namespace Engine

namespace VardixGames::UI {
class TapHandler;
}

namespace Game {

class TutorialTapHand;

class TapHandlerAction : public TutorialAction {
public:
    static constexpr float TintFadeSeconds = 0.5f;

    explicit TapHandlerAction(VardixGames::UI::TapHandler& tapHandler,
                              std::function<bool()> completePredicate = {});
    ~TapHandlerAction() override;

    Engine::Weak<VardixGames::UI::TapHandler> tapHandler;
    bool autoClear = true;
    // The optional tint and what it changed.
    Engine::Weak<Engine::GameObject> tint;
    Engine::Tween tintTween;
    bool hadCanvas = false;
    Engine::Weak<Engine::Canvas> canvas;
    bool overrideSortingBefore = false;
    int sortingOrderBefore = 0;
    bool hadRaycaster = false;
    Engine::Weak<Engine::Component> raycaster;
    Engine::Weak<TutorialTapHand> hand;

    TapHandlerAction& ToggleClear(bool value);
    // Makes no tint: the step stays as it was.
    TapHandlerAction& TintOther() { return *this; }
    // Fades the tint out, then destroys it.
    TapHandlerAction& RemoveTint();
    void DestroyTint();

    void Clear() override;
};

}  // namespace Game

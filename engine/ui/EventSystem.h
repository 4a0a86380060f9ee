#pragma once
// Turns the frame's pointer events (one pointer: the mouse or the first touch) into UI events:
// it raycasts the graphics in reverse draw order and sends down, up, click and drag events to
// their handlers. One switch turns all UI input off and on; a switch-off may be owned, and then
// ends with its owner too.

#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class GameObject;
struct InputEvent;

class EventSystem {
public:
    // Registers the event system in the frame's input phase.
    static void Install();

    static bool IsEnabled();
    // Off: events are dropped and a press in progress ends without a click. On lifts every
    // switch-off, owned or not.
    static void SetEnabled(bool enabled);
    // Off until switched on, or until `owner` is gone, whichever comes first: an animation that
    // dies before its end cannot leave the game without input.
    static void Disable(LifeWatch owner);
    // Pixels the pointer must travel from the press before a drag begins.
    static float DragThreshold();
    static void SetDragThreshold(float pixels);

    // The object hit at a screen point: the top raycast target, or null.
    static GameObject* Raycast(Vector2 screen);
    // Every object hit, top first.
    static std::vector<GameObject*> RaycastAll(Vector2 screen);
    static bool IsPointerOverGameObject();

    static GameObject* CurrentSelected();
    static void SetSelected(GameObject* object);

    // Handles this frame's pointer events from Input (the input phase handler).
    static void Process();
    // One event, as Process does for each.
    static void Handle(const InputEvent& event);

    static void Reset();
};

}  // namespace Engine

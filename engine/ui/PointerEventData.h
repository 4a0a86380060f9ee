#pragma once
// What the event system tells pointer handlers: where the pointer is and was pressed, what it
// pressed and drags, in screen pixels (origin lower left, y up).

#include "engine/scene/Vector2.h"

namespace Engine {

class GameObject;

struct PointerEventData {
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    GameObject* pointerPress = nullptr;     // the handler of the press (down or click)
    GameObject* rawPointerPress = nullptr;  // the object hit by the press
    GameObject* pointerDrag = nullptr;      // the drag handler of the press
    GameObject* pointerEnter = nullptr;     // the object under the pointer now
    bool eligibleForClick = false;
    bool dragging = false;
    // Handlers of the potential drag may switch the threshold off (sliders follow at once).
    bool useDragThreshold = true;
};

}  // namespace Engine

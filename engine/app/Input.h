#pragma once
// Raw input polled by the game and read by the event system: keys and the one pointer (mouse
// or first touch), held and changed this frame, plus the frame's events in order and the text
// typed. Backends feed it at the start of each frame.

#include <array>
#include <string>
#include <vector>

#include "engine/app/InputEvent.h"
#include "engine/app/KeyCode.h"
#include "engine/scene/Vector2.h"

namespace Engine {

class Input {
public:
    static bool GetKey(KeyCode key);      // held
    static bool GetKeyDown(KeyCode key);  // went down this frame
    static bool GetKeyUp(KeyCode key);    // went up this frame

    static Vector2 PointerPosition();
    static bool PointerHeld();
    static bool PointerDownThisFrame();
    static bool PointerUpThisFrame();
    static Vector2 ScrollDelta();
    // UTF-8 typed this frame (SDL text input, or injected).
    static const std::string& TextTyped();
    // Every event of this frame in the order it happened (a tap may go down and up in one frame).
    static const std::vector<InputEvent>& FrameEvents();

    // Whether text entry is wanted (an input field has focus); backends start or stop their IME.
    static void SetTextInputActive(bool active);
    static bool TextInputActive();

    // Backend side: clear what was "this frame", then apply the frame's events.
    static void BeginFrame();
    static void Apply(const InputEvent& event);
    static void Reset();
};

}  // namespace Engine

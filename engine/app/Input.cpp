#include "engine/app/Input.h"

#include <bitset>

namespace Engine {

namespace {

constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

struct InputState {
    std::bitset<kKeys> held, down, up;
    Vector2 pointer;
    bool pointerHeld = false, pointerDown = false, pointerUp = false;
    Vector2 scroll;
    std::string text;
    std::vector<InputEvent> events;
    bool textInput = false;
};

InputState& State() {
    static InputState& state = *new InputState;
    return state;
}

std::size_t Index(KeyCode key) {
    auto i = static_cast<std::size_t>(key);
    return i < kKeys ? i : 0;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    return State().held[Index(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return State().down[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return State().up[Index(key)];
}
Vector2 Input::PointerPosition() {
    return State().pointer;
}
bool Input::PointerHeld() {
    return State().pointerHeld;
}
bool Input::PointerDownThisFrame() {
    return State().pointerDown;
}
bool Input::PointerUpThisFrame() {
    return State().pointerUp;
}
Vector2 Input::ScrollDelta() {
    return State().scroll;
}
const std::string& Input::TextTyped() {
    return State().text;
}
const std::vector<InputEvent>& Input::FrameEvents() {
    return State().events;
}
void Input::SetTextInputActive(bool active) {
    State().textInput = active;
}
bool Input::TextInputActive() {
    return State().textInput;
}

void Input::BeginFrame() {
    InputState& s = State();
    s.down.reset();
    s.up.reset();
    s.pointerDown = s.pointerUp = false;
    s.scroll = {};
    s.text.clear();
    s.events.clear();
}

void Input::Apply(const InputEvent& event) {
    InputState& s = State();
    s.events.push_back(event);
    switch (event.type) {
        case InputEvent::Type::PointerMove:
            s.pointer = event.position;
            break;
        case InputEvent::Type::PointerDown:
            s.pointer = event.position;
            if (!s.pointerHeld)
                s.pointerDown = true;
            s.pointerHeld = true;
            break;
        case InputEvent::Type::PointerUp:
            s.pointer = event.position;
            if (s.pointerHeld)
                s.pointerUp = true;
            s.pointerHeld = false;
            break;
        case InputEvent::Type::Scroll:
            s.scroll += event.scroll;
            break;
        case InputEvent::Type::KeyDown:
            if (std::size_t i = Index(event.key); i != 0) {
                if (!s.held[i])
                    s.down[i] = true;
                s.held[i] = true;
            }
            break;
        case InputEvent::Type::KeyUp:
            if (std::size_t i = Index(event.key); i != 0) {
                if (s.held[i])
                    s.up[i] = true;
                s.held[i] = false;
            }
            break;
        case InputEvent::Type::Text:
            s.text += event.text;
            break;
    }
}

void Input::Reset() {
    State() = InputState{};
}

}  // namespace Engine

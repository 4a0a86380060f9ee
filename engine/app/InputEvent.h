#pragma once
// One raw input event as a backend reports it. Pointer positions are screen pixels with the
// origin at the lower-left corner and y up, like world space.

#include <string>

#include "engine/app/KeyCode.h"
#include "engine/scene/Vector2.h"

namespace Engine {

struct InputEvent {
    enum class Type { PointerMove, PointerDown, PointerUp, Scroll, KeyDown, KeyUp, Text };

    Type type = Type::PointerMove;
    Vector2 position;  // pointer events
    Vector2 scroll;    // Scroll: wheel steps, y up
    KeyCode key = KeyCode::None;
    std::string text;  // Text: UTF-8 typed

    static InputEvent PointerMove(Vector2 p) { return {Type::PointerMove, p, {}, KeyCode::None, {}}; }
    static InputEvent PointerDown(Vector2 p) { return {Type::PointerDown, p, {}, KeyCode::None, {}}; }
    static InputEvent PointerUp(Vector2 p) { return {Type::PointerUp, p, {}, KeyCode::None, {}}; }
    static InputEvent Scroll(Vector2 steps) { return {Type::Scroll, {}, steps, KeyCode::None, {}}; }
    static InputEvent KeyDown(KeyCode k) { return {Type::KeyDown, {}, {}, k, {}}; }
    static InputEvent KeyUp(KeyCode k) { return {Type::KeyUp, {}, {}, k, {}}; }
    static InputEvent Text(std::string utf8) { return {Type::Text, {}, {}, KeyCode::None, std::move(utf8)}; }
};

}  // namespace Engine

#pragma once
// Keys the game reads. Printable keys carry their lower-case ASCII code.

namespace Engine {

enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Digit0 = '0',
    Digit9 = '9',
    A = 'a',
    Z = 'z',
    Delete = 127,
    Up = 256,
    Down,
    Right,
    Left,
    Home,
    End,
    PageUp,
    PageDown,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Count
};

// The key of a printable ASCII character ('a'..'z', '0'..'9', ' '), else None.
constexpr KeyCode KeyForChar(char c) {
    if (c >= 'A' && c <= 'Z')
        c = static_cast<char>(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ')
        return static_cast<KeyCode>(c);
    return KeyCode::None;
}

}  // namespace Engine

#pragma once
// The weekly marathon. For now only its check after the calendar's, which does nothing until the
// marathon is built; Install hooks it into the profile's events check.

namespace Game {

class Marathon {
public:
    Marathon() = delete;

    // Set when a new event begins and the main menu should announce it; nothing starts events
    // until the marathon is built.
    static inline bool NeedShowEventStart = false;

    static void CheckEvent() {}
    static void Install();
};

}  // namespace Game

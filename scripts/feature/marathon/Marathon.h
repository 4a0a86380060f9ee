#pragma once
// The weekly marathon. For now only its check after the calendar's, which does nothing until the
// marathon is built; Install hooks it into the profile's events check.

namespace Game {

class Marathon {
public:
    Marathon() = delete;

    static void CheckEvent() {}
    static void Install();
};

}  // namespace Game

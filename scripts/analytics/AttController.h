#pragma once
// The tracking-authorisation wrapper's state; the application's start-up clears it.

namespace Game {

class AttController {
public:
    AttController() = delete;

    static inline bool initialized = false;
};

}  // namespace Game

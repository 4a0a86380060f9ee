#pragma once
// The analytics SDK's controller, started first by the application; no handler is subscribed yet.

namespace Game {

class DevToDevController {
public:
    DevToDevController() = delete;

    static inline bool isInitialized = false;

    static void Init() { isInitialized = true; }
};

}  // namespace Game

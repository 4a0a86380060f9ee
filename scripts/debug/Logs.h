#pragma once
// The admin console's log: whether it keeps entries (debug mode only) and how many.

#include <cstddef>

namespace Game {

class Logs {
public:
    Logs() = delete;

    // FreshGame sets both back to these.
    static inline bool isActive = false;
    static inline std::size_t maxCount = 0;

    static void Init(bool active, std::size_t count) {
        isActive = active;
        maxCount = count;
    }
};

}  // namespace Game

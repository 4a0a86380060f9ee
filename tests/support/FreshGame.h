#pragma once
// Brings every static registry of the game back to the state of a fresh process, layer by layer
// from the engine up, so a test never inherits what an earlier one left. Every fixture starts
// from it; a new static registry joins it here.

namespace TestSupport {

class FreshGame {
public:
    FreshGame() = delete;

    static void Reset();
};

}  // namespace TestSupport

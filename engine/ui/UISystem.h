#pragma once
// Hooks the UI into the frame: the event system in the input phase; in the layout phase the root
// canvases follow the screen, layout groups notice children switched on or off, and every
// marked layout is rebuilt once.

namespace Engine {

class UISystem {
public:
    static void Install();
    // The layout phase's work, for callers that need it at once.
    static void UpdateLayout();
    // Fresh UI state for tests: selection, pointer state, pending layouts, sorting layers.
    static void Reset();
};

}  // namespace Engine

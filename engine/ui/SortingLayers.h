#pragma once
// The named sorting layers canvases draw on, bottom to top. A name that is not known sorts as
// the bottom layer, "Default"; "Overlay" always stays on top, above every layer of the game, for
// what the system draws over it (the SDK stand-ins' ad and purchase windows).

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SortingLayers {
public:
    static constexpr std::string_view Overlay = "Overlay";

    static int IndexOf(std::string_view name);
    static const std::vector<std::string>& Names();
    // Replaces the game's layers (tests, or a game with other layers); "Default" stays first and
    // "Overlay" last.
    static void SetNames(std::vector<std::string> namesAboveDefault);
    static void Reset();
};

}  // namespace Engine

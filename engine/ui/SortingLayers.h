#pragma once
// The named sorting layers canvases draw on, bottom to top. A name that is not known sorts as
// the bottom layer, "Default".

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SortingLayers {
public:
    static int IndexOf(std::string_view name);
    static const std::vector<std::string>& Names();
    // Replaces the order (tests, or a game with other layers); "Default" stays first.
    static void SetNames(std::vector<std::string> namesAboveDefault);
    static void Reset();
};

}  // namespace Engine

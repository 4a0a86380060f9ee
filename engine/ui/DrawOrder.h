#pragma once
// The order the UI draws in, shared by the renderers and the pointer raycast: canvases sorted by
// sorting layer and order (hierarchy order on a tie), and inside a canvas its graphics depth
// first, each with the canvas groups' alpha and raycast blocking and the masks' clip above it.

#include <optional>
#include <vector>

#include "engine/scene/Rect.h"
#include "engine/ui/RoundedRect.h"

namespace Engine {

class Graphic;

struct DrawnGraphic {
    Graphic* graphic = nullptr;
    float alpha = 1;             // canvas groups, multiplied down
    bool blocksRaycasts = true;  // no canvas group above lets the pointer through
    bool visible = true;         // false for a mask's hidden graphic
    std::optional<Rect> clip;    // world rectangle of the masks above
    // The outline of the nearest shaped mask above (rounded, circle), in world space, inside clip.
    std::optional<RoundedRect> clipShape;
    float scale = 1;  // the root canvas's scale factor
};

class DrawOrder {
public:
    static std::vector<DrawnGraphic> Collect();
};

}  // namespace Engine

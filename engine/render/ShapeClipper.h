#pragma once
// Cuts triangles to a rounded rectangle with a soft edge, so a shaped mask's outline is smooth on
// any renderer: what lies inside is kept whole, a ring of thin pieces along the outline fades from
// opaque to clear across one pixel, and the rest is dropped.

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/RoundedRect.h"

namespace Engine {

class ShapeClipper {
public:
    // The shape in the vertices' space (screen pixels).
    explicit ShapeClipper(const RoundedRect& shape);

    // Appends the pieces of the triangle inside the shape, as triangles.
    void Clip(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
              std::vector<DrawVertex>& out) const;

private:
    using Polygon = std::vector<DrawVertex>;
    // Keeps the part of the polygon inside a convex outline.
    Polygon ClipTo(Polygon polygon, const std::vector<Vector2>& outline) const;

    struct RingPiece {
        std::vector<Vector2> outline;
        Rect bounds;
    };

    RoundedRect shape_;
    Rect outerBounds_;
    // The outline half a pixel inside; the ring between it and the outline half a pixel outside,
    // in convex pieces.
    std::vector<Vector2> inner_;
    std::vector<RingPiece> ring_;
    float winding_ = 1;  // the outlines' orientation, so "inside" is the left or the right side
};

}  // namespace Engine

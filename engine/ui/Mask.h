#pragma once
// Clips the drawing and the pointer hits of everything below its object to its rectangle (scroll
// viewports), or to that rectangle with rounded corners or as a circle (cards, avatars). The
// object's own graphic is not cut (give it the matching shape sprite) and can be hidden while the
// mask still clips.

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/RoundedRect.h"

namespace Engine {

class Mask : public Component {
public:
    // A circle takes half the shorter side as its corner radius: a pill when not square.
    enum class Shape { Rectangle, RoundedRectangle, Circle };

    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

    Shape GetShape() const { return shape_; }
    void SetShape(Shape shape) { shape_ = shape; }
    // The rounded rectangle's corner radius in the object's own units.
    float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { cornerRadius_ = radius; }

    // The outline it clips to, given its rectangle's world bounds; none for a plain rectangle.
    std::optional<RoundedRect> WorldShape(const Rect& worldBounds) const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Mask>(*this); }

private:
    bool showMaskGraphic_ = true;
    Shape shape_ = Shape::Rectangle;
    float cornerRadius_ = 0;
};

}  // namespace Engine

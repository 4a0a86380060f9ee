#pragma once
// Clips the drawing and the pointer hits of everything below its object to its rectangle
// (scroll viewports). The object's own graphic can be hidden while it still clips.

#include "engine/scene/Component.h"

namespace Engine {

class Mask : public Component {
public:
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Mask>(*this); }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace Engine

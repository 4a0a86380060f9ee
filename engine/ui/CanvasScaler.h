#pragma once
// Scales a root canvas to the screen: a constant factor, or a reference resolution matched by
// width, by height or between the two (0 width, 1 height, on a logarithmic scale).

#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"

namespace Engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode UiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
    Vector2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 resolution) { reference_ = resolution; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }

    // The canvas scale for a screen of this size.
    float ScaleFor(Vector2 screen) const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasScaler>(*this); }

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 reference_{800, 600};
    float match_ = 0;
    float scaleFactor_ = 1;
};

}  // namespace Engine

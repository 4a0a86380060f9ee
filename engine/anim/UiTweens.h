#pragma once
// Tweens of UI widgets: canvas group and graphic opacity, graphic colour, image fill, slider
// value and scroll position. Each is keyed by its widget (Tweens::Kill(&widget)) and stops
// writing, and dies, when the widget is destroyed.

#include "engine/anim/Tween.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace Engine {

class UiTweens {
public:
    static Tween Fade(CanvasGroup& group, float alpha, float duration);
    // The alpha of the graphic's colour.
    static Tween Fade(Graphic& graphic, float alpha, float duration);
    static Tween ToColor(Graphic& graphic, Color color, float duration);
    static Tween FillAmount(Image& image, float amount, float duration);
    // Through Slider::SetValue, so listeners hear every step.
    static Tween Value(Slider& slider, float value, float duration);
    static Tween NormalizedPosition(ScrollRect& scroll, Vector2 position, float duration);
    static Tween VerticalNormalizedPosition(ScrollRect& scroll, float position, float duration);
    static Tween HorizontalNormalizedPosition(ScrollRect& scroll, float position, float duration);
};

}  // namespace Engine

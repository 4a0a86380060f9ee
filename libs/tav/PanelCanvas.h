#pragma once
// Marks one of the canvases panels are placed on, with the canvas type it serves.

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Tav {

class PanelCanvas : public Engine::Component {
public:
    PanelCanvas(int type, Engine::Canvas* canvas, Engine::CanvasGroup* canvasGroup)
        : type(type), canvas(canvas), canvasGroup(canvasGroup) {}

    const int type;
    // Panel objects become children of this canvas's object.
    Engine::Weak<Engine::Canvas> canvas;
    Engine::Weak<Engine::CanvasGroup> canvasGroup;
};

}  // namespace Tav

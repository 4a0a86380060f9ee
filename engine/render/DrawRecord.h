#pragma once
// One graphic as the headless recorder saw it drawn.

#include <optional>
#include <string>

#include "engine/scene/Rect.h"
#include "engine/ui/Color.h"
#include "engine/ui/TextEffects.h"

namespace Engine {

class GameObject;

struct DrawRecord {
    const GameObject* object = nullptr;
    std::string path;  // "Canvas/Panel/Label"
    std::string kind;  // "Image", "RawImage", "Text" or "Graphic"
    Rect screenRect;   // bounds on screen, origin lower left
    Color color;       // colour times tint and canvas-group alpha
    std::string text;  // a text's contents
    std::optional<TextOutline> outline;
    std::optional<TextShadow> shadow;
    bool clipped = false;  // partly cut off by a mask's rectangle or shape
};

}  // namespace Engine

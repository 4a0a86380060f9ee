#pragma once
// Scroll views brought to an item: the normalised position that centres a point of the content.

#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace VardixGames::Core {

class ScrollRectExtensions {
public:
    static void FocusOnItem(Engine::ScrollRect& scrollView, const Engine::RectTransform& item);
    // The item's centre in the content's space, measured from the content's lower-left corner.
    static Engine::Vector2 CalculateFocusedScrollPosition(Engine::ScrollRect& scrollView,
                                                          const Engine::RectTransform& item);
    // Axes that do not scroll, or whose content fits, keep their current value.
    static Engine::Vector2 CalculateFocusedScrollPosition(Engine::ScrollRect& scrollView,
                                                          Engine::Vector2 focusPoint);
};

}  // namespace VardixGames::Core

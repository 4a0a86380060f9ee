#pragma once
// Builds the common vertical scroll view: a column of children laid out from the top, as wide as
// the view and as tall as they are together.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"

namespace VardixGames::UI {

// Gives `view` a vertical scroll rect over a new child column named `contentName` and returns the
// column. The view's own mask and look stay the caller's.
Engine::GameObject* ScrolledColumn(Engine::GameObject* view, const std::string& contentName,
                                   Engine::Padding padding, float spacing);

}  // namespace VardixGames::UI

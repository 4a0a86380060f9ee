#pragma once
// The looks of the level screen's glossary button.

#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"

namespace Game::Feature::ExplanatoryDictionary {

enum class GlossaryState { Empty = 0, Selected = 1, Normal = 2, Opened = 3 };

struct GlossaryStateMapping {
    GlossaryState State = GlossaryState::Empty;
    Engine::Weak<Engine::GameObject> View;
};

}  // namespace Game::Feature::ExplanatoryDictionary

#pragma once
// The log keeper's popup column: a canvas above every other one, its items stacked from the top of
// the screen down.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace VardixGames::Admin {

class DebugLoggerContainer : public Engine::Component {
public:
    // Holds the popup items.
    Engine::GameObject* root = nullptr;

    static DebugLoggerContainer* Create(Engine::GameObject* parent);
};

}  // namespace VardixGames::Admin

#pragma once
// The base of the console's rows: each shows its record's name in its label.

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace VardixGames::Admin {

class AdminComponent : public Engine::Component {
public:
    Engine::Text* label = nullptr;
};

}  // namespace VardixGames::Admin

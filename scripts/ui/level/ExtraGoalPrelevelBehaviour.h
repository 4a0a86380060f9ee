#pragma once
// The pre-level popup's view of a level's extra goal: what it asks and the coins it gives, or a
// done mark when the player already met it on this level.

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "scripts/scheme/LevelData.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace VardixGames::Lang {
class LangText;
}

namespace Game {

class ExtraGoalPrelevelBehaviour : public Engine::Component {
public:
    Engine::Weak<VardixGames::Lang::LangText> desc;
    Engine::Weak<Engine::Text> prize;
    Engine::Weak<Engine::GameObject> rewardHolder;
    Engine::Weak<Engine::GameObject> doneHolder;

    // The widget, `width` wide, under `parent` (sized for the panels' canvas).
    static ExtraGoalPrelevelBehaviour* Build(Engine::GameObject& parent, float width);

    // Hides the widget for a level without an extra goal.
    void Set(const Scheme::LevelData& levelForPlay);
};

}  // namespace Game

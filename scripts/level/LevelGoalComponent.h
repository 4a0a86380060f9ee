#pragma once
// The level screen's goal widget as play sees it: where the cards of an applied word fly, the score
// each brings on landing, and the end of the level once the field and the flights are empty.

#include <vector>

#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Weak.h"

namespace Engine {
class GameObject;
}

namespace Game {

class CardBehaviour;

class LevelGoalComponent : public Engine::Component {
public:
    // Where the cards land; the widget itself when none is set.
    Engine::Weak<Engine::GameObject> flyTarget;
    // The level screen's end-of-level check, run after every landing.
    Engine::Action checkComplete;

    Engine::Vector2 FlyTarget() const;
    bool AnyFlyingCards() const { return !flyingCards_.empty(); }

    void AddFlyingCard(CardBehaviour& card);
    // The card landed: its multiplier times its letter's score goes to the level.
    void AddScore(CardBehaviour& card);

private:
    std::vector<const CardBehaviour*> flyingCards_;
};

}  // namespace Game

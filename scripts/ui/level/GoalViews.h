#pragma once
// The level screen's goal widgets built from shapes: the goal bar (cards left, score, stars and
// their hint bubbles) and the extra goal's pill, plus the small marks the extra-goal views share.

#include "engine/scene/Vector2.h"

namespace Engine {
class GameObject;
}

namespace Game {

class ExtraGoalBehaviour;
class LevelGoalComponent;

class GoalViews {
public:
    GoalViews() = delete;

    // The goal bar, `width` wide, under `parent`.
    static LevelGoalComponent* BuildGoal(Engine::GameObject& parent, float width);
    // The extra goal's pill under `parent`.
    static ExtraGoalBehaviour* BuildExtraGoal(Engine::GameObject& parent);
    // The extra goal's target mark on a disc.
    static Engine::GameObject* Badge(Engine::GameObject& parent, Engine::Vector2 position);
    // A check mark `size` across.
    static Engine::GameObject* DoneMark(Engine::GameObject& parent, Engine::Vector2 position, float size);
};

}  // namespace Game

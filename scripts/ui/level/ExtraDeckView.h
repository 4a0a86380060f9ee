#pragma once
// The extra deck's look on the level screen, built from shapes: the pile and the fan of opened
// cards between the board's buttons, the return button with its price, and the more and quit
// buttons that take the pile's place when it is empty.

namespace Engine {
class GameObject;
}

namespace Game {

class CardField;
class ExtraDeckBehaviour;
class ExtraGoalBehaviour;

class ExtraDeckView {
public:
    // The deck cards lie at this share of the field cards' size.
    static constexpr float CardScale = 0.6f;

    ExtraDeckView() = delete;

    // The deck under `root`, `cardSize` wide cards, anchored at the bottom centre.
    static ExtraDeckBehaviour* Build(Engine::GameObject& root, CardField& field,
                                     ExtraGoalBehaviour& extraGoal, float cardSize);
};

}  // namespace Game

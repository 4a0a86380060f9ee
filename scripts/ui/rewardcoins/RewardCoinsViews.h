#pragma once
// The level screen's coins icon: a coin in a draining ring with the amount, at the screen's left
// edge, across from the hint.

namespace Engine {
class GameObject;
}

namespace Game {

class ExtraDeckBehaviour;
class InputBoardBehaviour;

class RewardCoinsViews {
public:
    RewardCoinsViews() = delete;

    // The icon ("RewardCoinsIcon") and its provider, watching that board and deck.
    static void Build(Engine::GameObject& screen, InputBoardBehaviour& inputBoard,
                      ExtraDeckBehaviour& extraDeck);
};

}  // namespace Game

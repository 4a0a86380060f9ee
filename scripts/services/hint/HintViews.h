#pragma once
// The look of the hint on the level screen, built in code: a round button with a light bulb in
// the screen's hint place, the bubble across the screen, and the small free-hint and price badges.

namespace Engine {
class GameObject;
}

namespace Game {

class CardField;
class ExtraDeckBehaviour;
class HintProvider;
class InputBoardBehaviour;

class HintViews {
public:
    HintViews() = delete;

    // The bubble's height over the screen's centre.
    static constexpr float BubbleY = 460.0f;
    static constexpr const char* BubbleSortingLayer = "Front";

    // The service and its button in the screen's hint `place`, the bubble on the screen `root`.
    static HintProvider* Build(Engine::GameObject& root, Engine::GameObject& place, CardField& field,
                               InputBoardBehaviour& board, ExtraDeckBehaviour& deck);
};

}  // namespace Game

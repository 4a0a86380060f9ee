#pragma once
// The look of the boosters on the level screen, built in code: a row of round buttons above the
// input board, each with its emoji, a count or price badge and a lock, the lock's tooltip, the
// wild card, and the hammer's overlay with its dimming, close button and hit burst.

#include "engine/base/Delegate.h"

namespace Engine {
class GameObject;
}

namespace Game {

class BoostersBehaviour;
class CardField;
class ExtraDeckBehaviour;
class InputBoardBehaviour;

class BoosterViews {
public:
    BoosterViews() = delete;

    static constexpr float ButtonSize = 130.0f;

    // The holder and its row of buttons on the screen's booster `place`, the hammer's overlay over
    // the whole screen `root`; they work on the screen's parts.
    static BoostersBehaviour* Build(Engine::GameObject& root, Engine::GameObject& place, CardField& field,
                                    InputBoardBehaviour& board, ExtraDeckBehaviour& deck,
                                    const Engine::Action& checkComplete, float cardSize);
};

}  // namespace Game

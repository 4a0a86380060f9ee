#pragma once
// The holder of the level screen's four booster buttons and the hammer's overlay, with the parts
// of the screen the boosters work on.

#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace Engine {
class Canvas;
class GameObject;
}  // namespace Engine

namespace Game {

class CardField;
class ExtraDeckBehaviour;
class HammerBoosterBehaviour;
class HammerBoosterOverlay;
class InputBoardBehaviour;
class RandomizerBoosterBehaviour;
class WildCardBoosterBehaviour;
class WordFinderBoosterBehaviour;

class BoostersBehaviour : public Engine::Component {
public:
    static constexpr const char* OverlaySortingLayer = "Front";

    Engine::Weak<Engine::Canvas> overlayCanvas;
    // The dimming behind the hammer's overlay.
    Engine::Weak<Engine::GameObject> overlayBackground;
    Engine::Weak<WildCardBoosterBehaviour> wildcardBtn;
    Engine::Weak<HammerBoosterBehaviour> hammerBtn;
    Engine::Weak<WordFinderBoosterBehaviour> wordFinderBtn;
    Engine::Weak<RandomizerBoosterBehaviour> randomizerBtn;
    Engine::Weak<HammerBoosterOverlay> hammerOverlay;

    // The level screen's parts; the screen sets them.
    Engine::Weak<CardField> field;
    Engine::Weak<InputBoardBehaviour> inputBoard;
    Engine::Weak<ExtraDeckBehaviour> extraDeck;
    // Ends the level once no card is left (the screen's completion check).
    Engine::Action checkComplete;

protected:
    void Start() override;
};

}  // namespace Game

#pragma once
// The tutorial overlay over the level: the tip with its black screen, the pointing hand and the
// arrow. It sorts on "Front" just under the objects a script lifts or highlights, so while a tip
// is up only those take taps.

#include "engine/scene/Weak.h"
#include "libs/tav/PanelBehaviour.h"

namespace Engine {
class Canvas;
class GameObject;
}  // namespace Engine

namespace Game {

class TipComponent;
class TutorialTapHand;

class TutorialPanel : public Tav::PanelBehaviour {
public:
    static constexpr const char* SortingLayer = "Front";
    // Under lifted objects (order 2) and highlighted cards (their layer, from 0 up).
    static constexpr int SortingOrder = -1;
    // Over everything lifted: the tip's box, the hand and the arrow.
    static constexpr int PointerOrder = 10;

    Engine::Weak<Engine::Canvas> canvas;
    Engine::Weak<TipComponent> tip;
    Engine::Weak<TutorialTapHand> hand;
    Engine::Weak<TutorialTapHand> arrow;

    static Engine::GameObject* Build(Engine::GameObject* parent);
    // Registers the builder of UI::LevelTutorialPanel.
    static void Register();

protected:
    void Awake() override;
};

}  // namespace Game

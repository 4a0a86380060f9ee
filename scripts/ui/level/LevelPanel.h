#pragma once
// The level screen: the HUD with the score, the card field, the input board and the buttons. A
// show puts the level on the field; the level ends once the field and the flights are empty.

#include "engine/scene/Weak.h"
#include "libs/tav/PanelBehaviour.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Game {

class CardField;
class ExtraDeckBehaviour;
class ExtraGoalBehaviour;
class InputBoardBehaviour;
class LevelGoalComponent;

class LevelPanel : public Tav::PanelBehaviour {
public:
    static constexpr float CellSize = 90.0f;
    static constexpr float CardSize = 2 * CellSize;

    // The screen while it is shown; null otherwise.
    static inline LevelPanel* instance = nullptr;

    Engine::Weak<CardField> field;
    Engine::Weak<InputBoardBehaviour> inputBoard;
    Engine::Weak<LevelGoalComponent> goal;
    Engine::Weak<ExtraDeckBehaviour> extraDeck;
    Engine::Weak<ExtraGoalBehaviour> extraGoal;
    Engine::Weak<Engine::GameObject> dealStartPoint;
    Engine::Weak<Engine::Text> scoreText;

    // The screen's tree under `parent`.
    static Engine::GameObject* Build(Engine::GameObject* parent);
    // Registers the builder of UI::LevelPanel.
    static void Register();

    // The argument is the level to play.
    void OnShow(const Tav::ShowData& data) override;
    // Ends the level when no card is left on the field or in flight.
    void CheckComplete();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowScore(std::int32_t score);
};

}  // namespace Game

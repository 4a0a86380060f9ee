#pragma once
// The level screen: the HUD, the goal bar with the extra goal, the card field, the input board
// and the places of the boosters, the hint and the glossary button. A show deals the level (after
// the new-chapter popup on the first try of a chapter's first level); the level ends once the
// field and the flights are empty.

#include <optional>
#include <string>

#include "engine/base/TimeSpan.h"
#include "engine/scene/Weak.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/scheme/LevelData.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace VardixGames::Lang {
class LangText;
}

namespace Game {

class BoostersBehaviour;
class CardField;
class ExtraDeckBehaviour;
class ExtraGoalBehaviour;
class HudBehaviour;
class InputBoardBehaviour;
class LevelGoalComponent;

class LevelPanel : public Tav::PanelBehaviour {
public:
    static constexpr float CellSize = 90.0f;
    static constexpr float CardSize = 2 * CellSize;
    static constexpr float TutorialCompleteSeconds = 1.2f;

    // The screen while it exists; null otherwise.
    static inline LevelPanel* instance = nullptr;

    Engine::Weak<Engine::Image> backgroundImage;
    Engine::Weak<CardField> field;
    Engine::Weak<InputBoardBehaviour> inputBoard;
    Engine::Weak<ExtraDeckBehaviour> extraDeck;
    Engine::Weak<VardixGames::Lang::LangText> levelText;
    Engine::Weak<HudBehaviour> hud;
    Engine::Weak<LevelGoalComponent> goalComponent;
    Engine::Weak<ExtraGoalBehaviour> extraGoal;
    Engine::Weak<BoostersBehaviour> boosters;
    // Where the word hint's button goes.
    Engine::Weak<Engine::GameObject> hintPlace;
    Engine::Weak<Engine::GameObject> dealStartPoint;
    Engine::Weak<Engine::GameObject> glossaryButton;
    std::optional<Scheme::LevelData> levelData;
    // How long the level number is held to open the admin console (debug only).
    Engine::TimeSpan adminHoldTime = Engine::TimeSpan::FromSeconds(3);

    // The screen's tree under `parent`.
    static Engine::GameObject* Build(Engine::GameObject* parent);
    // Registers the builder of UI::LevelPanel.
    static void Register();

    // The argument is the level to play.
    void OnShow(const Tav::ShowData& data) override;
    // Ends the level when no card is left on the field or in flight.
    void CheckComplete();
    // The chapter picture at that resource path, shipped or drawn; the screen's own gradient stays
    // for a path that names no chapter.
    void SetBackgroundImage(const std::string& spritePath);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DisableUiElements();
    void EnableUiElementsImmediately();
    void SetUiAlpha(float alpha);
    void StartLevel();
    void ShowAdmin();
    bool IsFirstTryOfNewChapter() const;
};

}  // namespace Game

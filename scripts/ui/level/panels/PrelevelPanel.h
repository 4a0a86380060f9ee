#pragma once
// The popup before a level is played from the menus: the level's number, the stars already won,
// the cards to clear, the extra goal and a badge for hard levels. Play starts the level, or asks
// for a life first when there is none.

#include <optional>

#include "engine/scene/Weak.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/scheme/LevelData.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace VardixGames::Lang {
class LangText;
}

namespace Core::Ui {
class TooltipBehavior;
}

namespace Game {

class ExtraGoalPrelevelBehaviour;
class StarsBehaviour;

class PrelevelPanel : public Tav::PanelBehaviour {
public:
    static constexpr double TooltipSeconds = 2.0;

    Engine::Weak<VardixGames::Lang::LangText> headerText;
    Engine::Weak<Engine::Button> closeButton;
    Engine::Weak<Engine::Button> playButton;
    Engine::Weak<Engine::Text> cardsGoalCounter;
    Engine::Weak<Core::Ui::TooltipBehavior> starsTooltip;
    Engine::Weak<Core::Ui::TooltipBehavior> cardsTooltip;
    Engine::Weak<VardixGames::Lang::LangText> starsTooltipText;
    Engine::Weak<VardixGames::Lang::LangText> cardsTooltipText;
    Engine::Weak<Engine::Button> starsButton;
    Engine::Weak<StarsBehaviour> starsBehaviour;
    Engine::Weak<Engine::Button> cardsGoalsButton;
    Engine::Weak<ExtraGoalPrelevelBehaviour> extraGoal;
    Engine::Weak<Engine::Image> outlineDifficultyImage;
    Engine::Weak<VardixGames::Lang::LangText> difficultyText;

    static Engine::GameObject* Build(Engine::GameObject* parent);

    // The menu tutorials point at it.
    Engine::Button* GetPlayButton() const { return playButton.Get(); }
    const std::optional<Scheme::LevelData>& LevelData() const { return levelData_; }

    void OnShow(const Tav::ShowData& data) override;

    void OnPlay();
    void OnCloseClick();
    void OnStarsClicked();
    void OnCardsClicked();

protected:
    void Awake() override;

private:
    void UpdateDifficultyState();

    std::optional<Scheme::LevelData> levelData_;
};

}  // namespace Game

#pragma once
// The screen after a level whose field was cleared: a won level shows its congratulation, then the
// score and the stars, and offers to continue (the new stars fly into the main menu) or retry; a
// level cleared without a star shows the lose buttons to retry or go back.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/anim/Sequence.h"
#include "engine/scene/Weak.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/scheme/LevelData.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
}  // namespace Engine

namespace VardixGames::Lang {
class LangText;
}

namespace Game::Feature::StarsGift {
class StarsGiftButton;
}

namespace Game {

class ExtraGoalResultsBehaviour;
class StarsBehaviour;

class WinPanel : public Tav::PanelBehaviour {
public:
    static constexpr float LoseDelaySeconds = 1.8f;
    static constexpr float FadeSeconds = 0.8f;
    static constexpr float CongratsSeconds = 2.0f;
    static constexpr float ExtraGoalDelaySeconds = 1.0f;
    static constexpr float StarFlightStepSeconds = 0.3f;
    static constexpr float MenuDelayPerStarSeconds = 0.5f;

    Engine::Weak<ExtraGoalResultsBehaviour> extraGoal;
    Engine::Weak<Engine::Image> backgroundImage;
    Engine::Weak<VardixGames::Lang::LangText> levelText;
    Engine::Weak<VardixGames::Lang::LangText> scoreText;
    Engine::Weak<Engine::Button> continueButton;
    Engine::Weak<Engine::Button> retryButton;
    Engine::Weak<Engine::Button> retryBigButton;
    Engine::Weak<Engine::Button> backButton;
    Engine::Weak<StarsBehaviour> stars;
    Engine::Weak<Engine::CanvasGroup> congratsContainer;
    Engine::Weak<Engine::CanvasGroup> mainContainer;
    Engine::Weak<Engine::GameObject> winButtonsContainer;
    Engine::Weak<Engine::GameObject> loseButtonsContainer;
    Engine::Weak<Engine::GameObject> loseTooltip;

    // Shows UI::WinPanel with the level and whether it was the player's current one.
    static void Show(const Scheme::LevelData& levelData, bool isItCurrentLevel);
    // The level controller ends its levels here.
    static void Install();
    static Engine::GameObject* Build(Engine::GameObject* parent);

    void OnShow(const Tav::ShowData& data) override;
    // The level's score is below its first star.
    bool LevelFailed() const;
    // Stars still on their way to the main menu.
    std::int32_t StarsLeft() const { return starsLeft_; }

    void Continue();
    void Retry();
    void Back();
    void ShowStarsAnimation();

protected:
    void Awake() override;

private:
    void SetBackground();
    void ShowStars();
    void TryPlayLevel();
    void CutOpeningShort();
    void PlayExtraGoal();
    void FlyStar(Engine::GameObject& star, std::int32_t index, Feature::StarsGift::StarsGiftButton& button,
                 const std::shared_ptr<std::int32_t>& left);

    std::optional<Scheme::LevelData> levelData_;
    bool isItCurrentLevel_ = false;
    Engine::Sequence showTween_;
    bool isFasterAnimation_ = false;
    std::int32_t starsLeft_ = 0;
};

}  // namespace Game

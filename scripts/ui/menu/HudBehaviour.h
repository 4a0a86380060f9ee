#pragma once
// The bar screens carry at the top: the lives with the countdown to the next life, the coins, a
// home button that leaves the level through the restart panel, and a settings button.

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "libs/ui/timers/CountdownTimer.h"
#include "scripts/ui/menu/HudCounterBehaviour.h"

namespace Engine {
class GameObject;
}

namespace Game {

class HudBehaviour : public Engine::Component {
public:
    static constexpr const char* FullLivesKey = "#menu_full_lives";
    static constexpr const char* TimerKey = "#timer_dots";

    Engine::Weak<Engine::Button> homeButton;
    Engine::Weak<Engine::Button> settingsButton;
    bool IsShowSettingsLanguageSelector = false;
    Engine::Weak<HudCounterBehaviour> livesCounter;
    Engine::Weak<HudCounterBehaviour> coinsCounter;
    Engine::Weak<VardixGames::UI::CountdownTimer> livesTimer;
    bool isTimerActive = false;

    // The bar's tree across the top of `parent`; the screen decides whether settings offer the
    // language choice.
    static HudBehaviour* Build(Engine::GameObject* parent, bool showLanguageSelector);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void UpdateHud();
    void UpdateCoinsCounter();
    void UpdateLivesCounter();
    // The level's win or loss does not matter: only the lives may have changed.
    void OnLevelFinished(bool win);
    void OnLivesTimer();
    void OnLivesCounter();
    void OnCoinsCounter();
    void OnQuit();
    void OnSettings();
};

}  // namespace Game

#pragma once
// The popup shown when a level cannot start for lack of lives: the lives, the countdown to the
// next one on the game clock, and one life or a full refill for coins. Obtaining a life runs the
// caller's action (the waiting level starts).

#include "engine/base/Delegate.h"
#include "engine/scene/Weak.h"
#include "libs/tav/PanelBehaviour.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace VardixGames::Lang {
class LangText;
}

namespace VardixGames::UI {
class CountdownTimer;
}

namespace Game {

class NoLivesPanel : public Tav::PanelBehaviour {
public:
    static constexpr const char* RefillHeaderKey = "#no_lives";
    static constexpr const char* PlusLifeHeaderKey = "#no_lives_more";
    static constexpr const char* TimerKey = "#timer_dots";
    static constexpr const char* BuySourceName = "buy_lives";

    // The panel's height in the two states.
    float plusLifeStateSize = 900;
    float refillStateSize = 1120;
    // The lives counter's font size in the two states.
    int plusLifeFont = 120;
    int refillFont = 150;
    Engine::Weak<Engine::RectTransform> panelRt;
    Engine::Weak<Engine::GameObject> plusLifeImageGo;
    Engine::Weak<Engine::GameObject> refillImageGo;
    Engine::Weak<VardixGames::Lang::LangText> header;
    Engine::Weak<VardixGames::UI::CountdownTimer> timer;
    Engine::Weak<Engine::Text> livesCounter;
    Engine::Weak<Engine::Text> plusPriceText;
    Engine::Weak<Engine::Text> refillPriceText;
    Engine::Weak<Engine::Button> closeButton;
    Engine::Weak<Engine::Button> plusButton;
    Engine::Weak<Engine::Button> refillButton;
    Engine::Action onLifeReceiving;
    Engine::Action onClose;

    static void Show(const Engine::Action& onLifeReceiving, const Engine::Action& onClose = {});
    static Engine::GameObject* Build(Engine::GameObject* parent);

    void OnShow(const Tav::ShowData& data) override;
    // No life is visible: the refill offer instead of the single life.
    static bool IsItRefillState();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();
    void OnTimer();
    void OnCloseClick();
    void OnPlus();
    void OnRefill();
    // Pays for `lives` lives, or opens the bank when the coins are short.
    void Buy(std::int32_t price, std::int32_t lives);
};

}  // namespace Game

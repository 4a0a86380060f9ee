#pragma once
// The two-option offer of more cards when the deck's pile is empty: one amount for coins, another
// for a rewarded ad.

#include <cstdint>

#include "engine/scene/Weak.h"
#include "libs/tav/PanelBehaviour.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Game {

class BuyCardsOptionsPanel : public Tav::PanelBehaviour {
public:
    Engine::Weak<Engine::Text> forCoinsCardsCountText;
    Engine::Weak<Engine::Text> forAdCardsCountText;
    Engine::Weak<Engine::Text> coinsPriceText;
    Engine::Weak<Engine::Button> forCoinsButton;
    Engine::Weak<Engine::Button> forAdButton;
    Engine::Weak<Engine::Button> closeButton;
    std::int32_t coinsPrice = 0;

    static void Show(std::int32_t coinsPrice);
    static Engine::GameObject* Build(Engine::GameObject* parent);
    // Registers the builder of UI::BuyCardsOptionsPanel.
    static void Register();

    // The argument is the coin price.
    void OnShow(const Tav::ShowData& data) override;
    void ForCoins();
    void ForAd();
    void AddCardsToDeck(bool forAd, std::int32_t cardAmount);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnAdFinished();
    void CloseNow() { Close(); }
};

}  // namespace Game

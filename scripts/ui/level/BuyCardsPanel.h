#pragma once
// The single offer of more cards when the deck's pile is empty: one amount, for coins or for a
// rewarded ad, the ad limited per level.

#include <cstdint>

#include "engine/scene/Weak.h"
#include "libs/tav/PanelBehaviour.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace VardixGames::Lang {
class LangText;
}

namespace Game {

class BuyCardsPanel : public Tav::PanelBehaviour {
public:
    static constexpr const char* MainTextKey = "#level_buy_cards_text";

    Engine::Weak<VardixGames::Lang::LangText> mainText;
    Engine::Weak<Engine::Text> cardsCountRewardText;
    Engine::Weak<Engine::Text> restoreCoinsPricedText;
    Engine::Weak<Engine::Button> forCoinsButton;
    Engine::Weak<Engine::Button> forAdButton;
    Engine::Weak<Engine::Button> closeButton;
    // Takes the ad button's place when the ad is not offered.
    Engine::Weak<Engine::GameObject> spacer;
    std::int32_t maxRewardCountPerLevel = -1;
    std::int32_t price = 0;
    std::int32_t cardsCount = 0;

    static Engine::GameObject* Build(Engine::GameObject* parent);
    // Registers the builder of UI::BuyCardsPanel.
    static void Register();

    // Arguments: the coin price and the number of cards.
    void OnShow(const Tav::ShowData& data) override;
    void ForCoins();
    void ForAdButton();

protected:
    void OnDestroy() override;

private:
    void OnAdFinished();
    void CloseNow() { Close(); }
    void Unbind();
};

}  // namespace Game

#pragma once
// What both buy-cards popups share: the popup card with its title and close button, a fan of card
// backs with the number of cards, the offer buttons, the running level's deck and the purchase
// report.

#include <cstdint>
#include <string>

#include "engine/scene/Vector2.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Game {

class ExtraDeckBehaviour;

class BuyCardsViews {
public:
    BuyCardsViews() = delete;

    // The popup's card under a dimmed root (the card's parent), titled, with its close button.
    static Engine::GameObject* Card(const std::string& name, Engine::GameObject* parent, Engine::Vector2 size,
                                    Engine::Button*& closeButton);
    // Three card backs fanned out, and the label for "+N" on them.
    static Engine::Text* CardsBadge(Engine::GameObject* parent, Engine::Vector2 position);
    // A green button with a coin and the price label.
    static Engine::Button* CoinsButton(Engine::GameObject* parent, Engine::Vector2 position,
                                       Engine::Text*& price);
    // A blue button with the play sign and "watch".
    static Engine::Button* AdButton(Engine::GameObject* parent, Engine::Vector2 position);

    // The deck of the level screen; null without one.
    static ExtraDeckBehaviour* Deck();
    // The "extra_card" booster report of a purchase.
    static void SendPurchase(bool byAds, std::int32_t money);
};

}  // namespace Game

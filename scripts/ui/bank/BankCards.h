#pragma once
// The shop cards of the bank and the offer popups, drawn in code: the wide bundle card with its
// row of item slots, the coin pack row, the remove-ads and piggy bank cards, and the parts they
// share (item slots, the price button, the benefit badge).

#include <string>
#include <vector>

#include "engine/scene/Vector2.h"
#include "engine/ui/Color.h"
#include "scripts/ui/bank/BankPackItem.h"

namespace Engine {
class GameObject;
class Text;
class Button;
}  // namespace Engine

namespace Game::Bank {

class BankPackBehaviour;
class PiggyBankPackBehaviour;

class BankCards {
public:
    BankCards() = delete;

    // The items a card can show, in slot order.
    static const std::vector<std::string>& SlotItems();

    // A row of one slot per item of SlotItems ("Slot_<id>": icon and count), centred in `row`.
    static std::vector<BankPackItem> ItemSlots(Engine::GameObject* row, float slotWidth, int fontSize);
    // A green pill button ("BuyButton") whose label ("Price") is returned.
    static Engine::Text* PriceButton(Engine::GameObject* parent, Engine::Vector2 size,
                                     Engine::Vector2 position, Engine::Button** button);
    // A tilted yellow badge ("Benefit") whose label ("Label") is returned.
    static Engine::Text* BenefitBadge(Engine::GameObject* parent, Engine::Vector2 position);

    // The wide card of the starter, pro and standard bundles, with a header strip of `accent`.
    static BankPackBehaviour* Bundle(const std::string& name, Engine::GameObject* parent,
                                     Engine::Color accent);
    // The row of one coin pack.
    static BankPackBehaviour* CoinPack(const std::string& name, Engine::GameObject* parent);
    static BankPackBehaviour* RemoveAds(const std::string& name, Engine::GameObject* parent);
    static PiggyBankPackBehaviour* Piggy(const std::string& name, Engine::GameObject* parent);
};

}  // namespace Game::Bank

#pragma once
// A pack card of the bank: the counts of the items the pack gives, its price, name, benefit and
// one-time mark, and a button that buys it.

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/CloneMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangText.h"
#include "scripts/scheme/BankPackData.h"
#include "scripts/ui/bank/BankPackItem.h"

namespace Game::Bank {

class BankPackBehaviour : public Engine::Component {
public:
    static constexpr const char* NameKeyPrefix = "#bank_pack_";
    static constexpr const char* BenefitFormat = "+{0}%";

    std::vector<BankPackItem> items;
    Engine::Weak<Engine::Button> button;
    Engine::Weak<Engine::Text> price;
    // Optional parts: a card may lack any of them.
    Engine::Weak<Engine::Text> benefitLabel;
    Engine::Weak<VardixGames::Lang::LangText> nameText;
    Engine::Weak<Engine::GameObject> counterLabel;
    // A copy: a configuration reload must not leave the card pointing at a dropped pack.
    std::optional<Scheme::BankPackData> packData;

    virtual void Set(const Scheme::BankPackData& data);

    // Writes each slot's count and shows only the slots of items the pack gives.
    static void FillItems(std::vector<BankPackItem>& slots, const Scheme::BankPackData& data);

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    void Buy();
};

}  // namespace Game::Bank

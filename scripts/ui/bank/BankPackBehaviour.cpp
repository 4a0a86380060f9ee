/*
 * Fills a pack card from its data and starts the purchase when its button is tapped. Set stores
 * the pack and writes the parts that the card has, leaving out those whose reference is empty.
 * BankPanel clones whole cards, so Clone and RemapReferences together give each copy its own
 * parts.
 */
#include "scripts/ui/bank/BankPackBehaviour.h"

#include <algorithm>
#include <string>

#include "engine/base/Format.h"

#include "libs/core/StringUtils.h"
#include "libs/iap/IAP.h"
#include "scripts/core/Application.h"
#include "scripts/iap/IAPManager.h"

namespace Game::Bank {

void BankPackBehaviour::Awake() {
    if (auto* buy = button.Get())
        buy->OnClick().AddListener(Engine::Action::Bind(this, &BankPackBehaviour::Buy));
}

void BankPackBehaviour::Set(const Scheme::BankPackData& data) {
    packData.emplace(data);
    FillItems(items, data);
    const std::string id = data.id.value_or("");
    if (auto* label = price.Get())
        label->SetText(VardixGames::IAP::IAP::GetPrice(id));
    if (auto* name = nameText.Get())
        name->Set(std::string(NameKeyPrefix) + id).Render();
    if (auto* benefit = benefitLabel.Get()) {
        benefit->SetText(Engine::Format(BenefitFormat, data.benefit));
        // The label's parent is the badge, so a benefit of zero or less hides the badge with its
        // text.
        if (Engine::GameObject* badge = benefit->Object().Parent())
            badge->SetActive(data.benefit > 0);
    }
    if (auto* counter = counterLabel.Get()) {
        const auto& notBought = data.requirements ? data.requirements->notBought : std::nullopt;
        // A pack is one-time when its own id is in its list of packs that must not have been
        // bought yet.
        const bool oneTime =
            notBought && std::find(notBought->begin(), notBought->end(), id) != notBought->end();
        counter->SetActive(oneTime);
    }
}

void BankPackBehaviour::FillItems(std::vector<BankPackItem>& slots, const Scheme::BankPackData& data) {
    for (BankPackItem& slot : slots) {
        const std::int32_t* count = data.items ? data.items->find(slot.id) : nullptr;
        // Presence decides, not the amount: an item listed with a count of 0 still shows its slot.
        if (count)
            if (auto* text = slot.count.Get())
                text->SetText(VardixGames::Core::StringUtils::ToDelimiterString(*count));
        if (auto* object = slot.slot.Get())
            object->SetActive(count != nullptr);
    }
}

void BankPackBehaviour::Buy() {
    Application::snd().tapBtn.PlayEffect();
    if (packData)
        IAPManager::BuyProduct(*packData);
}

std::unique_ptr<Engine::Component> BankPackBehaviour::Clone() const {
    return std::unique_ptr<Engine::Component>(new BankPackBehaviour(*this));
}

// The clone starts with references to the original's parts. Each reference has to be remapped
// here; one left out would make the copy write to the original card.
void BankPackBehaviour::RemapReferences(const Engine::CloneMap& map) {
    for (BankPackItem& slot : items) {
        map.Remap(slot.slot);
        map.Remap(slot.count);
    }
    map.Remap(button);
    map.Remap(price);
    map.Remap(benefitLabel);
    map.Remap(nameText);
    map.Remap(counterLabel);
}

}  // namespace Game::Bank

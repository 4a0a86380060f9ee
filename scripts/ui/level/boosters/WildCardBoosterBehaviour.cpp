/*
 * Puts a wild card into play and holds back its payment until a word is applied. Apply hooks
 * WhenWordApply to the level's signal before it adds the card; the card carries Cancel as its way
 * to give the use back. The handler is removed when no use is pending or the button is destroyed,
 * so the signal does not call a button that is gone.
 */
#include "scripts/ui/level/boosters/WildCardBoosterBehaviour.h"

#include "engine/scene/GameObject.h"
#include "scripts/level/CardField.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/WildCardBehaviour.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/ui/level/boosters/BoostersBehaviour.h"

namespace Game {

namespace {

// Adding and removing both take the delegate from here, because removal has to name the same
// object and method that were added.
auto WordApplyHandler(WildCardBoosterBehaviour* booster) {
    return Engine::Delegate<void(const std::string&, std::int32_t)>::Bind(
        booster, &WildCardBoosterBehaviour::WhenWordApply);
}

}  // namespace

bool WildCardBoosterBehaviour::IsDisabled() const {
    if (ClosedOrIdle())
        return true;
    auto* holder = Boosters();
    return !holder || !holder->inputBoard || holder->inputBoard->IsFull();
}

void WildCardBoosterBehaviour::Apply() {
    LevelController::OnWordApply.Once(WordApplyHandler(this));
    BoosterBehaviour::Apply();
    AddCard();
}

// Every pending wild card hangs on the one handler, so it stays while another use is pending.
void WildCardBoosterBehaviour::Cancel() {
    BoosterBehaviour::Cancel();
    if (usedCounter <= 0)
        LevelController::OnWordApply.Remove(WordApplyHandler(this));
}

void WildCardBoosterBehaviour::WhenWordApply(const std::string&, std::int32_t) {
    TryConsumeBooster();
}

void WildCardBoosterBehaviour::AddCard() {
    Scheme::CardData record;
    record.letter = Scheme::AlphabetData::AnyLetterSymbol;
    record.special = Scheme::CardData::GetLogicType(Scheme::CardLogicType::Wild, 1);
    WildCardBehaviour* card = nullptr;
    // Without a template a bare card object is made under the button, so the booster also works
    // where no design is set.
    if (wildCardTemplate)
        card = wildCardTemplate(Object());
    else
        card = Engine::GameObject::Create("WildCard", &Object())->AddComponent<WildCardBehaviour>();
    activeCard_ = card;
    // The button's own position is given to the card as the place it came from.
    const auto position = Object().Transform().Position();
    card->SetPreviousPosition({position.x, position.y});
    card->cancelBooster = Engine::Action::Bind(this, &WildCardBoosterBehaviour::Cancel);
    if (auto* holder = Boosters())
        card->SetField(holder->field.Get());
    // The cancel action and the field are set before this, so the card has them by the time it is
    // switched on and used.
    card->SetCard(record, true);
    card->ShowBack();
    card->Object().SetActive(true);
    card->UseCard(false);
}

void WildCardBoosterBehaviour::OnDestroy() {
    BoosterBehaviour::OnDestroy();
    LevelController::OnWordApply.Remove(WordApplyHandler(this));
}

}  // namespace Game

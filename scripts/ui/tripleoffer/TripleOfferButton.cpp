#include "scripts/ui/tripleoffer/TripleOfferButton.h"

#include "engine/scene/GameObject.h"
#include "libs/lang/LangKey.h"
#include "scripts/core/Application.h"
#include "scripts/iap/offers/OffersManager.h"
#include "scripts/iap/offers/TripleOfferBehaviour.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/ui/bank/OfferMenuButton.h"

namespace Game {

void TripleOfferButton::Build(Engine::GameObject* row) {
    // In the menu's row between the marathon (left end) and the wheel (right end).
    OfferMenuButton parts = OfferMenuButton::Build("TripleOfferButton", row, {-127, 0}, "\U0001F381",
                                                   Engine::Color::FromRgb(0xF5A524));
    auto* offer = parts.root->AddComponent<TripleOfferButton>();
    offer->button = parts.button;
    offer->timer = parts.timer;
}

void TripleOfferButton::Awake() {
    tripleOfferBehaviour = OffersManager::Instance().GetOfferBehaviour(OfferType::Triple);
    if (auto* countdown = timer.Get()) {
        countdown->SetProvider(VardixGames::UI::CountdownTimer::TimeProvider(&ProfileEvents::GameClock))
            .SetKeys(VardixGames::Lang::LangKey(TimeLocalizationKey));
        countdown->onComplete.Add(Engine::Action::Bind(this, &TripleOfferButton::Hide));
    }
}

void TripleOfferButton::Start() {
    if (auto* tap = button.Get())
        tap->OnClick().AddListener(Engine::Action::Bind(this, &TripleOfferButton::OnClick));
    if (tripleOfferBehaviour)
        tripleOfferBehaviour->OnUpdate.Add(Engine::Action::Bind(this, &TripleOfferButton::UpdateState));
    UpdateState();
}

void TripleOfferButton::OnDestroy() {
    if (auto* tap = button.Get())
        tap->OnClick().RemoveListener(Engine::Action::Bind(this, &TripleOfferButton::OnClick));
    // The manager lives for the run; a test's fresh game may have made a new one since.
    if (OffersManager::HasInstance() &&
        OffersManager::Instance().GetOfferBehaviour(OfferType::Triple) == tripleOfferBehaviour)
        tripleOfferBehaviour->OnUpdate.Remove(Engine::Action::Bind(this, &TripleOfferButton::UpdateState));
}

void TripleOfferButton::OnClick() {
    Application::snd().tapBtn.PlayEffect();
    if (tripleOfferBehaviour)
        tripleOfferBehaviour->TryShow();
}

void TripleOfferButton::UpdateState() {
    if (!tripleOfferBehaviour || !tripleOfferBehaviour->IsAvailable()) {
        Hide();
        return;
    }
    Object().SetActive(true);
    if (auto* countdown = timer.Get())
        countdown->Countdown(TripleOfferBehaviour::FinishTime());
}

void TripleOfferButton::Hide() {
    Object().SetActive(false);
}

}  // namespace Game

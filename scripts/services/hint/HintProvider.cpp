/*
 * Joins the hint button to HintService and shows the outcome in a bubble and two labels. A click
 * runs UpdateHintState, which either hides a showing bubble or obtains a hint, and both ways end
 * in UpdatePresenters, which redraws the labels too. While the component listens, the service's
 * ready signal and the board's pre-update call hide the bubble.
 */
#include "scripts/services/hint/HintProvider.h"

#include <string>

#include "scripts/core/Application.h"
#include "scripts/core/Flags.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/services/hint/HintService.h"

namespace Game {

void HintProvider::Start() {
    elementButtonModel->onClickAction = Engine::Action::Bind(this, &HintProvider::UpdateHintState);
    if (elementButtonPresenter) {
        elementButtonPresenter->UpdatePresenter(elementButtonModel);
        elementButtonPresenter->SetActivate(true);
    }
    started_ = true;
    Listen(true);
    UpdatePresenters(false);
}

// The builder sets the parts after the component is made, so listening starts with Start.
void HintProvider::OnEnable() {
    if (started_)
        Listen(true);
}

void HintProvider::OnDisable() {
    Listen(false);
}

void HintProvider::Listen(bool add) {
    const auto hide = Engine::Action::Bind(this, &HintProvider::HideHint);
    if (hintService) {
        if (add)
            hintService->onSetReadyGetHint.Add(hide);
        else
            hintService->onSetReadyGetHint.Remove(hide);
    }
    if (inputBoardBehaviour) {
        // Removing first keeps a repeated Listen(true) from registering the handler twice.
        inputBoardBehaviour->RemovePreUpdateUI(hide);
        if (add)
            inputBoardBehaviour->AddPreUpdateUI(hide);
    }
}

void HintProvider::UpdateHintState() {
    if (!hintService)
        return;
    if (elementHintPresenter && elementHintPresenter->IsActive()) {
        Application::snd().useTip.PlayEffect();
        UpdatePresenters(false);
        return;
    }
    // The purchase comes first because TryHint takes no coins; when it fails, no hint is counted
    // and the bubble stays hidden.
    if (hintService->GetHintType() == HintType::Paid && !hintService->BuyHint())
        return;
    Application::snd().useTip.PlayEffect();
    // Must precede UpdatePresenters: it fixes the word the bubble names and lowers the count the
    // labels read.
    hintService->TryHint();
    UpdatePresenters(true);
}

void HintProvider::UpdatePresenters(bool active) {
    if (auto* bubble = elementHintPresenter.Get()) {
        if (active && hintService) {
            elementHintModel->counterText = hintService->GetHintString();
            bubble->UpdatePresenter(elementHintModel);
            bubble->SetActivate(true);
            bubble->SetActivateFromDelay(false);
        } else {
            bubble->SetActivate(false);
        }
    }
    UpdateLabels();
}

void HintProvider::UpdateLabels() {
    auto* counter = elementCounterPresenter.Get();
    auto* price = elementPricePresenter.Get();
    // The conditional yields a temporary copy, which the reference keeps alive to the end of the
    // method.
    const auto& data = hintService ? hintService->GetHintServiceData() : HintServiceData{};
    const std::int32_t level = Profile::levels ? Profile::levels->CurrentLevel() : 1;
    // Both labels also vanish while a hint is pending, since the next tap may replay it without
    // cost.
    const bool hidden = !hintService || level <= data.freeLevelMax || !Flags::paidHint() ||
                        !hintService->IsReadyGetHint() || hintService->GetHintType() == HintType::Canceled;
    // The count drops below zero after paid hints, for example from 0 to -1, so the test is for
    // above zero; the price label then takes the counter's place.
    const bool freeLeft = data.freeHintCount > 0;
    if (counter) {
        elementCounterModel->counterText = std::to_string(data.freeHintCount);
        counter->UpdatePresenter(elementCounterModel);
        counter->SetActivate(!hidden && freeLeft);
    }
    if (price) {
        elementPriceModel->counterText = std::to_string(data.hintPrice);
        price->UpdatePresenter(elementPriceModel);
        price->SetActivate(!hidden && !freeLeft);
    }
}

}  // namespace Game

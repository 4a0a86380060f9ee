/*
 * Keeps a booster button in step with the profile's stock and the running level, and turns taps
 * into uses. A use has two stages: Apply only raises usedCounter, which lowers the count on show,
 * and ConsumeBooster later takes the pending uses from the profile and clears the counter. Cancel
 * undoes an Apply before that point. Events from the profile, level, extra deck and input board
 * drive RefreshUI, which picks count or price, and RefreshState, which sets greying and lock.
 */
#include "scripts/ui/level/boosters/BoosterBehaviour.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "libs/core/Stats.h"
#include "scripts/core/Application.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/stats/UseBoosterEvent.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/components/TooltipView.h"
#include "scripts/ui/level/boosters/UseBoosterPanel.h"

namespace Game {

namespace {

// Falls back to 0 without level data, so a booster with a positive opening level then counts as
// closed.
std::int32_t RunningLevel() {
    const auto* level = LevelController::LevelData();
    return level ? level->level : 0;
}

std::int32_t CurrentLevel() {
    return Profile::levels ? Profile::levels->CurrentLevel() : 1;
}

}  // namespace

std::int32_t BoosterBehaviour::Stock() const {
    return Profile::items ? Profile::items->GetCount(GetId()) : 0;
}

// Can reach 0 while the profile still holds items: a stock of 2 with 2 pending uses gives 0, so
// the button shows its price.
std::int32_t BoosterBehaviour::GetCurrentCount() const {
    return Stock() - usedCounter;
}

bool BoosterBehaviour::OpenedOrInStock() const {
    return RunningLevel() >= GetLevelOpened() || GetCurrentCount() > 0;
}

bool BoosterBehaviour::ClosedOrIdle() const {
    return RunningLevel() < GetLevelOpened() || !LevelController::LevelPanel() || LevelController::IsPaused();
}

void BoosterBehaviour::Awake() {
    Subscribe(true);
}

void BoosterBehaviour::Start() {
    if (lockButton)
        lockButton->OnClick().AddListener(Engine::Action::Bind(this, &BoosterBehaviour::ShowTooltipLevel));
    if (button)
        button->OnClick().AddListener(Engine::Action::Bind(this, &BoosterBehaviour::OnTap));
}

void BoosterBehaviour::OnDestroy() {
    Subscribe(false);
}

// Removal binds the delegates afresh, so it relies on two binds of the same object and method
// comparing equal. Both branches must name the same events, or a destroyed booster would still be
// called.
void BoosterBehaviour::Subscribe(bool add) {
    const auto refreshUI = Engine::Action::Bind(this, &BoosterBehaviour::RefreshUI);
    const auto refreshState = Engine::Action::Bind(this, &BoosterBehaviour::RefreshState);
    const auto inputUpdate = Engine::Delegate<void(bool, bool)>::Bind(this, &BoosterBehaviour::OnInputUpdate);
    if (add) {
        if (Profile::items)
            Profile::items->OnChanged().Add(refreshUI);
        LevelController::OnBeginLevel.Add(refreshState);
        ExtraDeckBehaviour::OnTopCardChange.Add(refreshState);
        InputBoardBehaviour::OnInputUpdate.Add(inputUpdate);
    } else {
        if (Profile::items)
            Profile::items->OnChanged().Remove(refreshUI);
        LevelController::OnBeginLevel.Remove(refreshState);
        ExtraDeckBehaviour::OnTopCardChange.Remove(refreshState);
        InputBoardBehaviour::OnInputUpdate.Remove(inputUpdate);
    }
}

void BoosterBehaviour::OnEnable() {
    if (!IsActive()) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    // Pending uses are dropped without touching the profile, so the button starts again from the
    // full stock.
    usedCounter = 0;
    RefreshUI();
}

void BoosterBehaviour::OnInputUpdate(bool, bool needDrawExtraCard) {
    if (!needDrawExtraCard)
        RefreshState();
}

void BoosterBehaviour::RefreshState() {
    if (!IsActive())
        return;
    const bool disabled = IsDisabled();
    if (canvasGroup) {
        canvasGroup->SetAlpha(disabled ? 0.5f : 1.0f);
        canvasGroup->SetInteractable(!disabled);
    }
    if (button)
        button->SetInteractable(!disabled);
    // The lock tests the player's progress, not the running level: with opening level 5, a player
    // at level 8 replaying level 3 sees no lock even while the button is disabled.
    if (lockButton)
        lockButton->Object().SetActive(CurrentLevel() < GetLevelOpened() && disabled);
}

void BoosterBehaviour::RefreshUI() {
    if (!IsActive())
        return;
    Engine::Log::Message("Used counter: " + std::to_string(usedCounter) +
                         ", items: " + std::to_string(Stock()));
    const std::int32_t count = GetCurrentCount();
    if (count > 0) {
        if (counter) {
            counter->SetText(std::to_string(count));
            // The text's parent is the badge, so switching it hides the ground along with the
            // number.
            counter->Object().Parent()->SetActive(true);
        }
        if (price)
            price->Object().Parent()->SetActive(false);
    } else {
        if (price) {
            price->SetText(std::to_string(GetPrice()));
            price->Object().Parent()->SetActive(true);
        }
        if (counter)
            counter->Object().Parent()->SetActive(false);
    }
}

void BoosterBehaviour::OnTap() {
    Application::snd().tapBtn.PlayEffect();
    if (IsDisabled())
        return;
    if (EasyApplyState && GetCurrentCount() > 0)
        Apply();
    else
        UseBoosterPanel::Show(*this);
}

// A purchase leaves exactly one booster to use: with stock 2 and 2 pending uses, the accrual makes
// the stock 3 and the count 1. Nothing is accrued or recorded as spent unless the coins were
// taken.
bool BoosterBehaviour::EnsureHasItem() {
    if (GetCurrentCount() > 0)
        return true;
    const std::int32_t cost = GetPrice();
    const auto source = BalanceChangeSource::Named(GetSourceId());
    if (!Profile::items || !Profile::items->BuyVirtual(cost, source)) {
        UI::BankPanel.Show();
        return false;
    }
    LevelController::AddSpentItem(ProfileItems::Coins, cost);
    Profile::items->AccrueItem(GetId(), 1, source, false);
    return true;
}

void BoosterBehaviour::Apply() {
    ++usedCounter;
    RefreshUI();
}

// Pairs with one earlier Apply that has not been consumed yet.
void BoosterBehaviour::Cancel() {
    --usedCounter;
    RefreshUI();
}

bool BoosterBehaviour::TryConsumeBooster() {
    if (usedCounter == 0)
        return false;
    ConsumeBooster();
    return true;
}

void BoosterBehaviour::ConsumeBooster() {
    UseBoosterEvent event;
    event.boosterName = GetId();
    event.level = RunningLevel();
    VardixGames::Core::Stats::Send(event);
    // The profile and the level's spent items both read usedCounter, so it is cleared only after
    // them, and before the refreshes.
    if (Profile::items)
        Profile::items->ConsumeItem(GetId(), usedCounter,
                                    BalanceChangeSource::Named(BalanceChangeSource::SourceUse), false);
    LevelController::AddSpentItem(GetId(), usedCounter);
    usedCounter = 0;
    RefreshUI();
    RefreshState();
}

void BoosterBehaviour::ShowTooltipLevel() {
    if (!tooltipView)
        return;
    tooltipView->SetPosition(Object().Transform().Position());
    tooltipView->SetText(TooltipLocalizationKey, TooltipLocalizationReplaceKey,
                         std::to_string(GetLevelOpened()));
    tooltipView->Show();
}

}  // namespace Game

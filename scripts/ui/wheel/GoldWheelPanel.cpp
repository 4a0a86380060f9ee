/*
 * Runs the gold wheel as a loop of states. Idle looks for a gold spin; if one is held, Spin draws
 * the winner, pays the prize at once and starts the turn. The turn's end leads through
 * WhenSpinComplete, GiveReward and WhenPrizeReceived, spaced by delayed calls, and back to Idle,
 * where the next spin starts or the panel closes or waits. A change in the player's items also
 * triggers the check, which is how a bought spin starts the wheel.
 */
#include "scripts/ui/wheel/GoldWheelPanel.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Color.h"
#include "libs/core/DelayedCall.h"
#include "libs/iap/IAP.h"
#include "scripts/audio/SoundController.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/feature/wheel/WheelManager.h"
#include "scripts/iap/IAPManager.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileConfig.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/stats/BalanceChangeSource.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/GoodsReceivingPanel.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using Engine::Color;
using W = MenuWidgets;

bool HasSectors() {
    const auto& extra = ProfileConfig::Wheel().extra;
    return extra && !extra->empty();
}

bool HoldsGoldSpin() {
    return Profile::items->GetCount(ProfileItems::GoldSpin) > 0;
}

}  // namespace

bool GoldWheelPanel::NeedToShow() {
    return HoldsGoldSpin() && HasSectors();
}

// The flag travels as the first show argument, which OnShow reads back by index.
void GoldWheelPanel::Show(bool fromPrizeSector) {
    UI::GoldWheelPanel.Show({fromPrizeSector});
}

Engine::GameObject* GoldWheelPanel::Build(Engine::GameObject* parent) {
    auto* panel = CreatePanel<GoldWheelPanel>("GoldWheelPanel", parent);
    Engine::GameObject* card = BuildWheel(*panel, "#wheel_gold_title", 0xFFC83D, 0xB8860B);

    Engine::Button* buy = W::PillButton("BuySpinButton", card, {620, 150}, {0, -620},
                                        Color::FromRgb(0x3BA55C), Color::FromRgb(0x23793E));
    W::Emoji("Icon", &buy->Object(), {84, 84}, {-245, 4}, "\U0001F3A1");
    panel->priceLabel = W::AddLabel(W::Place("Price", &buy->Object(), {460, 110}, {45, 4}), 52,
                                    Color::White(), Color::FromRgb(0x23793E));
    panel->buySpinBtn = buy;
    // Activated last, because Awake reads the buy button set just above.
    panel->Object().SetActive(true);
    return &panel->Object();
}

void GoldWheelPanel::Awake() {
    // The base class hooks up the close and info buttons; without this call they would do nothing.
    SpinningWheelPanel::Awake();
    if (auto* button = buySpinBtn.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &GoldWheelPanel::BuySpin));
    Profile::items->OnChanged().Add(Engine::Action::Bind(this, &GoldWheelPanel::CheckGoldSpin));
}

void GoldWheelPanel::OnDestroy() {
    // The profile's items outlive the panel, so the handler must go with it. Delayed calls are
    // cancelled here too, for a panel destroyed without being closed.
    Profile::items->OnChanged().Remove(Engine::Action::Bind(this, &GoldWheelPanel::CheckGoldSpin));
    CancelPendingCalls();
}

void GoldWheelPanel::OnShow(const Tav::ShowData& data) {
    const auto* flag = Tav::ShowArg<bool>(data, 0);
    // A missing argument counts as false, so the panel then closes when no spin is held.
    fromPrizeSector = flag && *flag;
    if (!HasSectors()) {
        Engine::Log::Warning("[GoldWheel] The gold wheel has no sectors; it closes");
        Close();
        return;
    }
    Application::snd().windowOpen.PlayEffect();
    if (auto* label = priceLabel.Get())
        label->Set(std::string(PriceKey)).Add("price", VardixGames::IAP::IAP::GetPrice(PackId)).Render();
    // The sectors must be in place before Idle, because entering Idle with a spin held starts the
    // turn at once, and its target angle comes from the dial.
    UpdateSectors();
    SetState(WheelState::Idle);
}

void GoldWheelPanel::SetState(WheelState next) {
    // The state is stored first: CheckGoldSpin and Spin, reached from the Idle case, do nothing
    // unless it is already Idle.
    EnterState(next);
    switch (next) {
        case WheelState::UpdateSectors:
            UpdateSectors();
            SetState(WheelState::Idle);
            break;
        case WheelState::Idle:
            // The drift starts before the check. If the check starts a spin, entering Spining
            // removes the drift's repeating call; in the reverse order that call would be set up
            // during the spin.
            StartIdleDrift();
            CheckGoldSpin();
            break;
        case WheelState::Spining:
        case WheelState::ReceivePrize:
            break;
    }
}

// Lists the sectors in config order with their index, so a winning index from WheelManager names
// the same sector here.
void GoldWheelPanel::UpdateSectors() {
    std::vector<WheelSectorInfo> infos;
    const auto& extra = ProfileConfig::Wheel().extra;
    if (extra)
        for (std::size_t i = 0; i < extra->size(); ++i)
            infos.push_back({(*extra)[i], 0, static_cast<std::int32_t>(i)});
    ShowSectors(std::move(infos));
}

// Outside Idle a change of items is ignored; the check runs again on the return to Idle. With no
// spin left, a panel opened from the prize sector stays open for a purchase.
void GoldWheelPanel::CheckGoldSpin() {
    if (state != WheelState::Idle)
        return;
    if (HoldsGoldSpin())
        Spin();
    else if (!fromPrizeSector)
        Close();
}

void GoldWheelPanel::BuySpin() {
    if (state != WheelState::Idle || buttonLocked)
        return;
    // Blocks a second tap for one second, so that a double tap does not start two purchases.
    buttonLocked = true;
    VardixGames::Core::DelayedCall::Once(Engine::Action::Bind(this, &GoldWheelPanel::UnlockButton),
                                         Engine::TimeSpan::FromSeconds(ButtonLockSeconds));
    Application::snd().tapBtn.PlayEffect();
    isBought = true;
    const Scheme::BankPackData* pack = Cfg::bank ? Cfg::bank->GetPackData(PackId) : nullptr;
    if (pack)
        IAPManager::BuyProduct(*pack);
    else
        Engine::Log::Warning(std::string("[GoldWheel] No bank pack ") + PackId);
}

void GoldWheelPanel::Spin() {
    if (state != WheelState::Idle || !HoldsGoldSpin())
        return;
    // Every sector at level 0; a wheel no sector can win keeps its spins.
    VardixGames::Json::List<std::int32_t> levels;
    const std::int32_t won = WheelManager::Spin(levels, ProfileConfig::Wheel().extra);
    if (won < 0)
        return;
    luckIndex = won;
    Application::snd().wheelSpin.PlayEffect();
    // The state changes before the items do. Consuming and accruing can raise OnChanged, and in
    // Idle CheckGoldSpin would then start another spin or close the panel.
    SetState(WheelState::Spining);

    Profile::items->ConsumeItem(ProfileItems::GoldSpin, 1,
                                BalanceChangeSource::Named(BalanceChangeSource::SourceGoldWheel));

    const WheelSectorInfo info{(*ProfileConfig::Wheel().extra)[static_cast<std::size_t>(won)], 0, won};
    prizeItem_ = info.data.give.value_or("");
    prizeAmount_ = info.GetCount();
    // The prize is credited before the wheel turns, so closing the game during the animation does
    // not lose it. The counter is held back afterwards, since it subtracts the prize from the new
    // total.
    Profile::items->AccrueItem(prizeItem_, prizeAmount_,
                               {BalanceChangeSource::TypeIap, BalanceChangeSource::SourceGoldWheel});
    HoldBackCounter(prizeItem_, prizeAmount_);
    TurnToLuckIndex(Engine::Action::Bind(this, &GoldWheelPanel::WhenSpinComplete));
}

void GoldWheelPanel::WhenSpinComplete() {
    if (auto* list = sectors.Get())
        if (WheelSector* won = list->At(luckIndex))
            won->PlayEffect();
    Celebrate();
    VardixGames::Core::DelayedCall::Once(Engine::Action::Bind(this, &GoldWheelPanel::GiveReward),
                                         Engine::TimeSpan::FromSeconds(RewardDelaySeconds));
}

// Only displays the prize, which Spin has already credited. The next step follows after a fixed
// two seconds and does not wait for the receiving panel.
void GoldWheelPanel::GiveReward() {
    GoodsReceivingPanel::Items prize;
    prize[prizeItem_] = prizeAmount_;
    GoodsReceivingPanel::Show(prize, {}, false);
    VardixGames::Core::DelayedCall::Once(Engine::Action::Bind(this, &GoldWheelPanel::WhenPrizeReceived),
                                         Engine::TimeSpan::FromSeconds(PrizeShownSeconds));
    SetState(WheelState::ReceivePrize);
}

void GoldWheelPanel::WhenPrizeReceived() {
    // After a purchase the panel no longer stays open without a spin. Opened from the prize sector
    // with none held, it waits; one spin is bought and played, the flag drops, and the next Idle
    // finds none left and closes.
    if (isBought)
        fromPrizeSector = false;
    SetState(WheelState::UpdateSectors);
}

// Each action is bound again from the same method, as Remove finds a call by its action. A new
// delayed step has to be added to this list.
void GoldWheelPanel::CancelPendingCalls() {
    for (void (GoldWheelPanel::*call)() :
         {&GoldWheelPanel::GiveReward, &GoldWheelPanel::WhenPrizeReceived, &GoldWheelPanel::UnlockButton})
        VardixGames::Core::DelayedCall::Remove(Engine::Action::Bind(this, call));
}

}  // namespace Game

/*
 * Runs a daily spin from the tap to the next idle state. OnShow refreshes the profile's series and
 * goes idle; SpinOrWatch then spins directly or after a rewarded ad, and Spin settles the winner
 * and the prize before the wheel turns. WhenSpinComplete presents the result, and
 * WhenPrizeReceived raises the won sector, rebuilds the sectors and returns to idle. The profile
 * holds the spins and levels, while luckIndex, prizeItem_ and prizeAmount_ carry one win between
 * those steps. A spin starts only from idle.
 */
#include "scripts/ui/wheel/WheelPanel.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Color.h"
#include "libs/core/DelayedCall.h"
#include "libs/lang/LangKey.h"
#include "scripts/ads/AdContext.h"
#include "scripts/ads/AdsController.h"
#include "scripts/audio/SoundController.h"
#include "scripts/core/Application.h"
#include "scripts/feature/wheel/WheelManager.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileConfig.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfileWheel.h"
#include "scripts/stats/BalanceChangeSource.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/GoodsReceivingPanel.h"
#include "scripts/ui/menu/MenuWidgets.h"
#include "scripts/ui/wheel/GoldWheelPanel.h"

namespace Game {

namespace {

using Engine::Color;
using VardixGames::UI::CountdownTimer;
using W = MenuWidgets;

// Seconds from opening the gold wheel to raising the won sector here, as GoldWheelPanel::Show is
// given no callback to wait for.
constexpr float GoldWheelPause = 1;
const Color Dark = Color::FromRgb(0x3A2E2A);

Engine::Button* SpinButton(const char* name, Engine::GameObject* card, unsigned face, unsigned edge,
                           const char* emoji, const char* key) {
    // Both spin buttons and the no-spins pill share the place at -640, so UpdateSpinState must
    // leave at most one of them shown.
    Engine::Button* button =
        W::PillButton(name, card, {560, 150}, {0, -640}, Color::FromRgb(face), Color::FromRgb(edge));
    W::Emoji("Icon", &button->Object(), {84, 84}, {-220, 4}, emoji);
    W::AddLabel(W::Place("Label", &button->Object(), {410, 110}, {45, 4}), 56, Color::White(),
                Color::FromRgb(edge))
        ->SetStartKey(key);
    return button;
}

}  // namespace

bool WheelPanel::NeedToShow() {
    ProfileWheel& wheel = *Profile::wheel;
    return wheel.IsOpenedByLevel() &&
           Profile::levels->CurrentLevel() >= ProfileConfig::Wheel().promoteLevel && !wheel.IsSeenToday() &&
           wheel.IsFreeSpin();
}

void WheelPanel::Show() {
    UI::WheelPanel.Show();
}

Engine::GameObject* WheelPanel::Build(Engine::GameObject* parent) {
    auto* panel = CreatePanel<WheelPanel>("WheelPanel", parent);
    Engine::GameObject* card = BuildWheel(*panel, "#wheel_title", 0xF5A524, 0xC77C0E);

    panel->spinLabel =
        W::AddLabel(W::Place("SpinLabel", card, {800, 80}, {0, -470}), 46, Dark, Color::FromRgb(0xFFF8EC));
    panel->freeBtn = SpinButton("FreeButton", card, 0x3BA55C, 0x23793E, "\U0001F3A1", "#wheel_free_btn");
    panel->adBtn = SpinButton("AdButton", card, 0x4A7BD0, 0x2F5AA3, "\U0001F3AC", "#wheel_ad_btn");

    Engine::GameObject* noSpins =
        W::Pill("NoSpins", card, {760, 130}, {0, -640}, Color::FromRgb(0x1B1F5C).WithAlpha(0.85f));
    W::Emoji("Clock", noSpins, {70, 70}, {-320, 0}, "\u23F0");
    Engine::GameObject* countdown = W::Place("Timer", noSpins, {600, 100}, {30, 0});
    auto* timer = countdown->AddComponent<CountdownTimer>();
    timer->label = W::AddLabel(countdown, 44, Color::White(), Color::FromRgb(0x1B1F5C));
    panel->timer = timer;
    panel->noSpinsContainer = noSpins;
    // Activated last, because Awake reads the buttons and the timer set above.
    panel->Object().SetActive(true);
    return &panel->Object();
}

void WheelPanel::Awake() {
    SpinningWheelPanel::Awake();
    // Both buttons share one handler: SpinOrWatch decides by the profile at the time of the tap,
    // not by which button was hit.
    for (const auto* button : {&freeBtn, &adBtn})
        if (auto* b = button->Get())
            b->OnClick().AddListener(Engine::Action::Bind(this, &WheelPanel::SpinOrWatch));
    if (auto* countdown = timer.Get()) {
        countdown->SetProvider(CountdownTimer::TimeProvider(&ProfileEvents::GameClock));
        countdown->onComplete.Add(Engine::Action::Bind(this, &WheelPanel::WhenCountdownEnds));
    }
}

void WheelPanel::OnDestroy() {
    if (auto* countdown = timer.Get())
        countdown->onComplete.Remove(Engine::Action::Bind(this, &WheelPanel::WhenCountdownEnds));
    CancelPendingCalls();
}

void WheelPanel::OnShow(const Tav::ShowData&) {
    Application::snd().windowOpen.PlayEffect();
    Profile::wheel->SetSeen();
    // Must come before UpdateSectors, which reads the levels of the current series.
    Profile::wheel->RefreshWheel();
    UpdateSectors();
    SetState(WheelState::Idle);
}

void WheelPanel::SetState(WheelState next) {
    EnterState(next);
    switch (next) {
        case WheelState::Idle:
            StartIdleDrift();
            UpdateSpinState();
            break;
        case WheelState::ReceivePrize:
            UpdateSpinState();
            break;
        case WheelState::UpdateSectors:
            UpdateSectors();
            // This state lasts only for the call: the sectors are rebuilt and the panel goes
            // straight on to idle.
            SetState(WheelState::Idle);
            break;
        case WheelState::Spining:
            break;
    }
}

void WheelPanel::UpdateSectors() {
    const auto& slots = ProfileConfig::Wheel().slots;
    const auto& levels = Profile::wheel->data->slotsLevels;
    std::vector<WheelSectorInfo> infos;
    if (slots) {
        for (std::size_t i = 0; i < slots->size(); ++i) {
            // A slot without a stored level counts as level 0: with 8 slots and 5 levels, sectors
            // 5 to 7 are at 0.
            const std::int32_t level = levels && i < levels->size() ? (*levels)[i] : 0;
            infos.push_back({(*slots)[i], level, static_cast<std::int32_t>(i)});
        }
    }
    ShowSectors(std::move(infos));
}

void WheelPanel::UpdateSpinState() {
    for (const auto* button : {&freeBtn, &adBtn})
        if (auto* b = button->Get())
            b->Object().SetActive(false);
    if (auto* none = noSpinsContainer.Get())
        none->SetActive(false);
    ProfileWheel& wheel = *Profile::wheel;
    auto* label = spinLabel.Get();
    if (label) {
        label->Set(std::string(PrizesKey))
            .Add("current", wheel.GetSpinsCount())
            .Add("total", wheel.GetTotalSpins())
            .Render();
        label->Object().SetActive(false);
    }
    // With noWinner_ set neither this branch nor CanSpin passes, so the no-spins pill shows even
    // if the profile still has spins.
    if (!noWinner_ && wheel.IsFreeSpin()) {
        if (auto* b = freeBtn.Get())
            b->Object().SetActive(true);
        if (label)
            label->Object().SetActive(true);
        return;
    }
    // The countdown is set even when ad spins are left and its pill stays hidden.
    if (auto* countdown = timer.Get())
        countdown->SetKeys(VardixGames::Lang::LangKey(CooldownKey)).Countdown(wheel.GetRefreshDate());
    const bool spinsLeft = CanSpin();
    if (auto* b = adBtn.Get())
        b->Object().SetActive(spinsLeft);
    if (label)
        label->Object().SetActive(spinsLeft);
    if (auto* none = noSpinsContainer.Get())
        none->SetActive(!spinsLeft);
}

bool WheelPanel::CanSpin() {
    return !noWinner_ && Profile::wheel->HasSpins();
}

void WheelPanel::SpinOrWatch() {
    if (!noWinner_ && Profile::wheel->IsFreeSpin())
        Spin();
    else
        WatchAndSpin();
}

void WheelPanel::WatchAndSpin() {
    if (state != WheelState::Idle || !CanSpin())
        return;
    // Spin checks the state and the spins again when the ad's callback arrives, as either may have
    // changed meanwhile.
    AdsController::ShowRewarded(AdContext::AdSpin, Engine::Action::Bind(this, &WheelPanel::Spin), {});
}

void WheelPanel::Spin() {
    if (state != WheelState::Idle || !CanSpin())
        return;
    // Read before the profile's own Spin, which updates the series; it later chooses the type
    // recorded with the credited prize.
    isFreeSpin = Profile::wheel->IsFreeSpin();
    luckIndex = Profile::wheel->Spin();
    // A negative index means no sector could win. The state stays idle, and noWinner_ blocks
    // further spins until the countdown ends.
    if (luckIndex < 0) {
        noWinner_ = true;
        UpdateSpinState();
        return;
    }
    Application::snd().wheelSpin.PlayEffect();
    SetState(WheelState::Spining);

    // The amount of the level the sector had before this win, whatever the views still show.
    const Scheme::WheelSlotData& slot = (*ProfileConfig::Wheel().slots)[static_cast<std::size_t>(luckIndex)];
    // The profile's Spin has already raised the stored level, so one is taken off: a stored 3 pays
    // the amount of level 2. The index must lie within both the slots and the levels.
    const std::int32_t level = (*Profile::wheel->data->slotsLevels)[static_cast<std::size_t>(luckIndex)] - 1;
    prizeItem_ = slot.give.value_or("");
    prizeAmount_ = slot.CountAt(level);
    // The gold sector stands for a wheel rather than an item, so nothing is credited here and
    // WhenSpinComplete opens the gold wheel instead.
    if (prizeItem_ != WheelManager::GoldSector) {
        const char* type = isFreeSpin ? BalanceChangeSource::TypeFree : BalanceChangeSource::TypeIaa;
        Profile::items->AccrueItem(prizeItem_, prizeAmount_, {type, BalanceChangeSource::SourceWheel});
        HoldBackCounter(prizeItem_, prizeAmount_);
    }
    TurnToLuckIndex(Engine::Action::Bind(this, &WheelPanel::WhenSpinComplete));
}

void WheelPanel::WhenSpinComplete() {
    if (prizeItem_ == WheelManager::GoldSector) {
        GoldWheelPanel::Show(true);
        VardixGames::Core::DelayedCall::Once(Engine::Action::Bind(this, &WheelPanel::WhenPrizeReceived),
                                             Engine::TimeSpan::FromSeconds(GoldWheelPause));
    } else {
        GoodsReceivingPanel::Items prize;
        prize[prizeItem_] = prizeAmount_;
        GoodsReceivingPanel::Show(prize, Engine::Action::Bind(this, &WheelPanel::WhenPrizeReceived), false);
    }
    Celebrate();
    SetState(WheelState::ReceivePrize);
}

void WheelPanel::WhenPrizeReceived() {
    // LevelUp reads the level that Spin stored, so the won sector's new amount first appears here,
    // before the state change rebuilds the sectors.
    if (auto* list = sectors.Get())
        if (WheelSector* won = list->At(luckIndex))
            won->LevelUp();
    SetState(WheelState::UpdateSectors);
}

void WheelPanel::WhenCountdownEnds() {
    noWinner_ = false;
    // During a spin or a prize the sectors stay as they are, because luckIndex still refers to
    // them; WhenPrizeReceived rebuilds them later.
    if (state == WheelState::Idle) {
        Profile::wheel->RefreshWheel();
        UpdateSectors();
    }
    UpdateSpinState();
}

void WheelPanel::CancelPendingCalls() {
    // Keeps the delayed call of the gold branch from reaching a closed or destroyed panel.
    VardixGames::Core::DelayedCall::Remove(Engine::Action::Bind(this, &WheelPanel::WhenPrizeReceived));
}

}  // namespace Game

#include "scripts/ui/rewardcoins/RewardCoinsProvider.h"

#include <string>

#include "engine/app/Clock.h"
#include "scripts/ads/AdsController.h"
#include "scripts/audio/SoundCfg.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/stats/BalanceChangeSource.h"
#include "scripts/ui/menu/GoodsReceivingPanel.h"

namespace Game {

void RewardCoinsProvider::Start() {
    if (Cfg::coinsRewardAppeared)
        coinsRewardAppearedData = *Cfg::coinsRewardAppeared;
    const CoinsRewardAppearedData& data = coinsRewardAppearedData;
    timer.emplace(data.enable, data.timerToShow, false, Engine::Action{},
                  Engine::Action::Bind(this, &RewardCoinsProvider::ShowUI));
    elementTickModel->text = "+" + std::to_string(data.rewardAmount);
    elementTickModel->timeFill = data.timerShow;
    elementTickModel->onClick = Engine::Action::Bind(this, &RewardCoinsProvider::TryShowRewarded);
    elementTickModel->onShow = Engine::Action::Bind(this, &RewardCoinsProvider::ResetTimer);
    elementTickModel->onHide = Engine::Action::Bind(this, &RewardCoinsProvider::ResetTimer);
}

void RewardCoinsProvider::Update() {
    if (timer)
        timer->Update(CanShowUI(), !IsIconShown(), Engine::Clock::DeltaTime());
}

bool RewardCoinsProvider::IsIconShown() const {
    return elementTickPresenter && elementTickPresenter->IsActive();
}

bool RewardCoinsProvider::CanShowUI() const {
    const CoinsRewardAppearedData& data = coinsRewardAppearedData;
    if (countActivate >= data.maxCountActivate || IsIconShown())
        return false;
    const Scheme::LevelData* level = LevelController::LevelData();
    if (!level || level->level < data.needMinLevel)
        return false;
    const bool noWordForLong =
        inputBoardBehaviour && inputBoardBehaviour->TimerNotApplyWord() >= data.needMinTimerNotApplyWord;
    const bool deckUsedUp = extraDeckBehaviour && extraDeckBehaviour->CoveredCardsCount() == 0;
    return noWordForLong || deckUsedUp;
}

void RewardCoinsProvider::ShowUI() {
    if (elementTickPresenter)
        elementTickPresenter->UpdatePresenter(elementTickModel);
}

void RewardCoinsProvider::TryShowRewarded() {
    Application::snd().tapBtn.PlayEffect();
    AdsController::ShowRewarded(AdContext::RewardAppearedIcon,
                                Engine::Action::Bind(this, &RewardCoinsProvider::AddCoins),
                                Engine::Action::Bind(this, &RewardCoinsProvider::ResetTimer));
}

void RewardCoinsProvider::AddCoins() {
    const std::int32_t amount = coinsRewardAppearedData.rewardAmount;
    if (Profile::items)
        Profile::items->AccrueItem(ProfileItems::Coins, amount,
                                   {BalanceChangeSource::TypeIaa, BalanceChangeSource::SourceRewardCoins});
    GoodsReceivingPanel::Items items;
    items[ProfileItems::Coins] = amount;
    GoodsReceivingPanel::Show(items);
    ResetTimer();
    ++countActivate;
}

void RewardCoinsProvider::ResetTimer() {
    if (timer)
        timer->Reset();
}

}  // namespace Game

#include "scripts/profile/DailyGiftProgress.h"

#include <algorithm>

#include "engine/base/Delegate.h"
#include "engine/base/TimeSpan.h"
#include "libs/core/DelayedCall.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/stats/BalanceChangeSource.h"

namespace Game {

namespace {

using VardixGames::Core::DelayedCall;

Engine::DateTime Now() {
    return Profile::events->GetTime();
}

}  // namespace

const Scheme::DailyGiftData& DailyGiftProgress::Config() {
    static const Scheme::DailyGiftData& defaults = *new Scheme::DailyGiftData;
    return Cfg::dailyGift ? *Cfg::dailyGift : defaults;
}

bool DailyGiftProgress::IsFreeGiftAvailable() const {
    return data->freeGiftReceivingTime == Engine::DateTime::MinValue;
}

bool DailyGiftProgress::NoRewardedGiftTimer() const {
    return data->rewardedGiftReceivingTime == Engine::DateTime::MinValue;
}

std::int32_t DailyGiftProgress::AvailableGiftsCount() const {
    std::int32_t rewarded = 0;
    if (const auto& gifts = Config().gifts)
        rewarded = static_cast<std::int32_t>(
            std::count_if(gifts->begin(), gifts->end(), [](const auto& gift) { return !gift.freeCollect; }));
    return (IsFreeGiftAvailable() ? 1 : 0) + std::max(0, rewarded - data->rewardedGiftsCounter);
}

Engine::DateTime DailyGiftProgress::FreeGiftRenewalTime() const {
    return data->freeGiftReceivingTime + Engine::TimeSpan::FromSeconds(Config().freeGiftRenewalSeconds);
}

Engine::DateTime DailyGiftProgress::RewardedGiftRenewalTime() const {
    return data->rewardedGiftReceivingTime +
           Engine::TimeSpan::FromSeconds(Config().rewardedGiftRenewalSeconds);
}

void DailyGiftProgress::UpdateGifts() {
    UpdateFreeGiftTimer();
    UpdateRewardedGiftTimer();
}

// A check that finds the renewal still ahead (the clock was set back meanwhile) waits again, so
// a gift is never given before its renewal time on the game clock.
void DailyGiftProgress::UpdateFreeGiftTimer() {
    if (IsFreeGiftAvailable())
        return;
    const Engine::DateTime renewal = FreeGiftRenewalTime();
    const Engine::DateTime now = Now();
    if (renewal <= now)
        ResetFreeGiftTimer();
    else
        DelayedCall::Once(Engine::Action::Bind(this, &DailyGiftProgress::UpdateFreeGiftTimer), renewal - now);
}

void DailyGiftProgress::UpdateRewardedGiftTimer() {
    if (NoRewardedGiftTimer())
        return;
    const Engine::DateTime renewal = RewardedGiftRenewalTime();
    const Engine::DateTime now = Now();
    if (renewal <= now)
        ResetRewardedGiftTimer();
    else
        DelayedCall::Once(Engine::Action::Bind(this, &DailyGiftProgress::UpdateRewardedGiftTimer),
                          renewal - now);
    OnRewardedGiftTimerUpdate.Fire();
}

void DailyGiftProgress::ResetFreeGiftTimer() {
    data->freeGiftReceivingTime = Engine::DateTime::MinValue;
    SetDirty();
    OnGiftAvailabilityUpdate.Fire();
}

void DailyGiftProgress::ResetRewardedGiftTimer() {
    data->rewardedGiftReceivingTime = Engine::DateTime::MinValue;
    data->rewardedGiftsCounter = 0;
    SetDirty();
    OnGiftAvailabilityUpdate.Fire();
}

void DailyGiftProgress::ReceiveFreeGift() {
    data->freeGiftReceivingTime = Now();
    UpdateFreeGiftTimer();
    SetDirty();
    OnGiftAvailabilityUpdate.Fire();
}

void DailyGiftProgress::ReceiveRewardedGift() {
    ++data->rewardedGiftsCounter;
    if (NoRewardedGiftTimer()) {
        data->rewardedGiftReceivingTime = Now();
        UpdateRewardedGiftTimer();
    }
    SetDirty();
    OnGiftAvailabilityUpdate.Fire();
}

void DailyGiftProgress::Collect(const Scheme::GiftData& gift, bool fromFreeButton) {
    const BalanceChangeSource source =
        fromFreeButton
            ? BalanceChangeSource{BalanceChangeSource::TypeFree, BalanceChangeSource::SourceDailyFree}
            : BalanceChangeSource{BalanceChangeSource::TypeIaa, BalanceChangeSource::SourceDailyRwr};
    Profile::items->AccrueItem(gift.itemId.value_or(""), gift.amount, source, true);
    if (gift.freeCollect)
        ReceiveFreeGift();
    else
        ReceiveRewardedGift();
}

}  // namespace Game

#include "scripts/profile/ProfilePiggyBank.h"

#include "engine/storage/KeyValueStore.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileConfig.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/stats/BalanceChangeSource.h"

namespace Game {

namespace {
std::int32_t CurrentLevel() {
    return Profile::levels->CurrentLevel();
}
}  // namespace

std::int32_t ProfilePiggyBank::GetCoins() const {
    return data->GetCoins(ProfileConfig::PiggyBank(), CurrentLevel());
}

std::int32_t ProfilePiggyBank::GetCoinsPrevious() const {
    return data->GetCoinsPrevious(ProfileConfig::PiggyBank(), CurrentLevel());
}

bool ProfilePiggyBank::IsFull() const {
    return data->IsFull(ProfileConfig::PiggyBank(), CurrentLevel());
}

bool ProfilePiggyBank::CanBuy() const {
    return data->CanBuy(ProfileConfig::PiggyBank(), CurrentLevel());
}

bool ProfilePiggyBank::IsOpenedByLevel() const {
    return CurrentLevel() >= ProfileConfig::PiggyBank().minLevel;
}

void ProfilePiggyBank::UpdateLevel() {
    if (data->startLevel != 0) {
        return;
    }
    data->startLevel = CurrentLevel();
    data->startCoins = ProfileConfig::PiggyBank().startCoins;
    SetDirty();
}

void ProfilePiggyBank::Show() {
    UpdateLevel();
    const std::int32_t old = data->lastShowAt;
    if (old == -2) {
        data->lastShowAt = -1;
    }
    if (IsFull() && data->lastShowAt != data->boughtCounter) {
        data->lastShowAt = data->boughtCounter;
        SetDirty();
        return;
    }
    if (old == -2) {
        SetDirty();
    }
}

bool ProfilePiggyBank::IsFound() const {
    return data->boughtCounter == 0 && data->startLevel == CurrentLevel();
}

bool ProfilePiggyBank::NeedToShow() const {
    if (!IsOpenedByLevel()) {
        return false;
    }
    if (data->lastShowAt == -2) {
        return true;
    }
    return IsFull() && data->lastShowAt < data->boughtCounter;
}

void ProfilePiggyBank::Buy() {
    const std::int32_t coins = GetCoins();
    Profile::items->AccrueItem(
        ProfileItems::Coins, coins,
        BalanceChangeSource{BalanceChangeSource::TypeIap, BalanceChangeSource::SourceIap}, true);
    if (showBoughtCoins.IsAlive())
        showBoughtCoins(coins);
    Reset();
    // A paid grant and the emptied bank go to disk at once and in one commit, so a kill can
    // neither lose the coins nor leave them both credited and still in the bank.
    Profile::items->SaveLocal();
    SaveLocal();
    Engine::KeyValueStore::Save();
    OnBought.Fire(coins);
}

void ProfilePiggyBank::Reset() {
    data->boughtCounter = static_cast<std::int32_t>(static_cast<std::uint32_t>(data->boughtCounter) + 1u);
    data->startLevel = CurrentLevel();
    data->startCoins = 0;
    SetDirty();
}

}  // namespace Game

/*
 * Moves stars into the profile's current stage and pays out when it is full. Stage index and star
 * count live in the profile; this object holds only the overflow of the last increase, which
 * StartNextStage passes on with the move to the next stage. Each change is written before
 * OnChanged fires, so listeners read the new values.
 */
#include "scripts/feature/starsgift/StarsGiftManager.h"

#include <algorithm>

#include "libs/core/TimedOperation.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/features/StarsGiftProgress.h"
#include "scripts/scheme/StarsGiftData.h"
#include "scripts/stats/BalanceChangeSource.h"
#include "scripts/ui/UI.h"

namespace Game::Feature::StarsGift {

bool StarsGiftManager::IsEnabled() const {
    return Profile::levels->CurrentLevel() >= Cfg::starsGift->LevelStart;
}

const Scheme::StarsGiftStage* StarsGiftManager::GetCurrentStage() const {
    return Cfg::starsGift->GetStage(Profile::starsGiftProgress->data->Index);
}

std::int32_t StarsGiftManager::CurrentStars() const {
    return Profile::starsGiftProgress->data->Stars;
}

std::int32_t StarsGiftManager::CurrentCapacity() const {
    const Scheme::StarsGiftStage* stage = GetCurrentStage();
    return stage ? stage->StarsCapacity : 0;
}

bool StarsGiftManager::CanConsumeReward() const {
    return CurrentStars() == CurrentCapacity();
}

void StarsGiftManager::IncreaseStars(std::int32_t amount) {
    const std::int32_t capacity = CurrentCapacity();
    // Leaving early on a full stage also preserves the overflow already noted, which the lines
    // below would overwrite.
    if (!IsEnabled() || CurrentStars() == capacity) {
        return;
    }
    // Summed in 64 bits so a large amount cannot overflow. With 8 stars, a capacity of 10 and an
    // amount of 5, the sum is 13: 10 are stored and 3 are kept as overflow.
    const std::int64_t stars = std::int64_t{CurrentStars()} + amount;
    starsOverspending_ = static_cast<std::int32_t>(std::max<std::int64_t>(0, stars - capacity));
    Profile::starsGiftProgress->SetStars(static_cast<std::int32_t>(std::min<std::int64_t>(capacity, stars)));
    OnChanged.Fire();
}

void StarsGiftManager::ConsumeReward(const std::shared_ptr<VardixGames::Core::TimedOperation>& operation) {
    // Read before StartNextStage moves the index, so the coins are those of the finished stage.
    // The next stage starts at once, without waiting for the gift box to close.
    const Scheme::StarsGiftStage* stage = GetCurrentStage();
    const std::int32_t coins = stage ? stage->CoinsReward : 0;
    Profile::items->AccrueItem(ProfileItems::Coins, coins,
                               {BalanceChangeSource::TypeFree, BalanceChangeSource::SourceStarsGift}, false);
    UI::RewardGiftPanel.Show({coins});
    UI::RewardGiftPanel.onClosed.Once([operation] { operation->Complete(); });
    StartNextStage();
}

void StarsGiftManager::StartNextStage() {
    Profile::starsGiftProgress->AddIndex(starsOverspending_);
    OnChanged.Fire();
}

void StarsGiftManager::ResetProgress() {
    Profile::starsGiftProgress->Reset();
    OnChanged.Fire();
}

}  // namespace Game::Feature::StarsGift

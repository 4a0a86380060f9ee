#include "scripts/feature/starsgift/StarsGiftManager.h"

#include <algorithm>

#include "scripts/core/Cfg.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/features/StarsGiftProgress.h"
#include "scripts/scheme/StarsGiftData.h"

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

void StarsGiftManager::IncreaseStars(std::int32_t amount) {
    const std::int32_t capacity = CurrentCapacity();
    if (!IsEnabled() || CurrentStars() == capacity) {
        return;
    }
    const std::int64_t stars = std::int64_t{CurrentStars()} + amount;
    starsOverspending_ = static_cast<std::int32_t>(std::max<std::int64_t>(0, stars - capacity));
    Profile::starsGiftProgress->SetStars(static_cast<std::int32_t>(std::min<std::int64_t>(capacity, stars)));
    OnChanged.Fire();
}

}  // namespace Game::Feature::StarsGift

#pragma once
// The stars gift's rules: stars that improve a level's best fill the current stage, up to its
// capacity, from the configured level on.

#include <cstdint>
#include <memory>

#include "libs/core/Signal.h"
#include "libs/core/Singleton.h"
#include "scripts/scheme/StarsGiftStage.h"

namespace VardixGames::Core {
class TimedOperation;
}

namespace Game::Feature::StarsGift {

class StarsGiftManager : public Core::Singleton<StarsGiftManager> {
public:
    VardixGames::Core::Signal<> OnChanged;

    bool IsEnabled() const;
    // The stage after those completed, else the last one; null without stages.
    const Scheme::StarsGiftStage* GetCurrentStage() const;
    std::int32_t CurrentStars() const;
    std::int32_t CurrentCapacity() const;
    bool CanConsumeReward() const;
    // A full stage takes no stars until its reward is paid; what overflows is kept for the next.
    void IncreaseStars(std::int32_t amount);
    // Pays the full stage's coins, shows the gift box and starts the next stage; `operation`
    // completes when the gift box closes.
    void ConsumeReward(const std::shared_ptr<VardixGames::Core::TimedOperation>& operation);
    void StartNextStage();
    void ResetProgress();

private:
    std::int32_t starsOverspending_ = 0;
};

}  // namespace Game::Feature::StarsGift

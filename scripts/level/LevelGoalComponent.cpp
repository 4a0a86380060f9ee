#include "scripts/level/LevelGoalComponent.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "scripts/core/Cfg.h"
#include "scripts/level/CardBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/scheme/AlphabetData.h"

namespace Game {

Engine::Vector2 LevelGoalComponent::FlyTarget() const {
    const auto position = flyTarget ? flyTarget->Transform().Position() : Transform().Position();
    return {position.x, position.y};
}

void LevelGoalComponent::AddFlyingCard(CardBehaviour& card) {
    flyingCards_.push_back(&card);
}

void LevelGoalComponent::AddScore(CardBehaviour& card) {
    const auto letterScore = Cfg::alphabet ? Cfg::alphabet->GetLetterScore(card.CardData().letter) : 0;
    std::erase(flyingCards_, &card);
    LevelController::AddScore(card.scoreMultiplier * letterScore);
    if (!checkComplete.IsEmpty())
        checkComplete();
}

}  // namespace Game

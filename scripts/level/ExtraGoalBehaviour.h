#pragma once
// The level's extra goal as the input board sees it: the score of every applied word is added.

#include <cstdint>

#include "engine/scene/Component.h"

namespace Game {

class ExtraGoalBehaviour : public Engine::Component {
public:
    void AddScore(std::int32_t score) { score_ += score; }
    std::int32_t Score() const { return score_; }

private:
    std::int32_t score_ = 0;
};

}  // namespace Game

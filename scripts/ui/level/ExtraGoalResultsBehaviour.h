#pragma once
// The result panel's view of the level's extra goal: a met goal stamps its success mark in with a
// burst and a shine, and the first success on a level credits its coins and flies them to the HUD.

#include <cstdint>
#include <optional>

#include "engine/anim/Sequence.h"
#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "scripts/scheme/ExtraGoalResult.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Game {

class EffectController;

class ExtraGoalResultsBehaviour : public Engine::Component {
public:
    static constexpr float StampSeconds = 0.4f;
    static constexpr float StampStartScale = 4.0f;
    static constexpr float ShineDelaySeconds = 0.1f;
    static constexpr float ShineSeconds = 0.4f;

    // A light band swept once across the success image.
    Engine::Weak<Engine::GameObject> shineEffect;
    Engine::Weak<Engine::GameObject> successContainer;
    Engine::Weak<Engine::GameObject> emptyContainer;
    Engine::Weak<Engine::Image> successImage;
    Engine::Weak<EffectController> placeEffect;

    // The widget, `width` wide, under `parent` (sized for the panels' canvas).
    static ExtraGoalResultsBehaviour* Build(Engine::GameObject& parent, float width);

    // Reads the level controller's result; the first met goal of the level credits the coins.
    void Init(std::int32_t level, bool completed);
    // The success stamp when the goal was met, then the coins when they were credited now, then
    // `callback`; at once without a success.
    void PlayAnimation(const Engine::Action& callback);

    bool IsSuccess() const { return levelCompleted_ && data_ && data_->IsSuccess(); }
    static std::int32_t RewardCoinsAmount();
    bool AddedReward() const { return addedReward_; }

private:
    void ShowCoins();

    // A copy: a retry starts a new result while this panel still shows.
    std::optional<Scheme::ExtraGoalResult> data_;
    bool levelCompleted_ = false;
    bool addedReward_ = false;
    Engine::Sequence sequence_;
};

}  // namespace Game

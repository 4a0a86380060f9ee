#pragma once
// The stars gift's reward: a gift box opens, the coins of the stage appear over it and, a few
// seconds later, fly into the HUD's coins counter, which counts them up before the panel closes.

#include <cstdint>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/ui/menu/HudCounterBehaviour.h"

namespace Engine {
class GameObject;
}

namespace Game {

class RewardGiftPanel : public Tav::PanelBehaviour {
public:
    static constexpr float MoveDelaySeconds = 4.5f;
    static constexpr float FlightSeconds = 1.5f;

    Engine::Weak<Engine::Image> icon;
    Engine::Weak<Engine::Text> countLabel;
    Engine::Weak<Engine::SkeletonAnimation> box;
    // Mirrors the box's star while it comes out.
    Engine::Weak<Engine::CanvasGroup> folllowGroup;
    std::int32_t rewardAmount = 0;
    Engine::Weak<HudCounterBehaviour> counter;
    Engine::Tween flyTween;
    bool boxOpened = false;

    static Engine::GameObject* Build(Engine::GameObject* parent);
    static void Register();

    // Argument: the coins (std::int32_t).
    void OnShow(const Tav::ShowData& data) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Animate();
    void MoveItem();
    Engine::Action CloseAction();
};

}  // namespace Game

#pragma once
// One gift of the daily gift panel: the item and its amount, and one of five looks: locked,
// ready to collect, counting down, waiting for an ad, or done.

#include <cstdint>

#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "libs/ui/timers/CountdownTimer.h"
#include "scripts/scheme/GiftData.h"

namespace Engine {
class GameObject;
}

namespace Game {

class DailyGiftBehaviour : public Engine::Component {
public:
    enum class State : std::int32_t { Locked = 0, Collect = 1, Timer = 2, Rewarded = 3, Done = 4 };

    static constexpr const char* TimerKey = "#timer_letters";

    Engine::Weak<Engine::Button> rewardedButton;
    Engine::Weak<Engine::Button> collectButton;
    Engine::Weak<Engine::Button> lockedButton;
    Engine::Weak<VardixGames::UI::CountdownTimer> timer;
    Engine::Weak<Engine::GameObject> checkGo;
    Engine::Weak<Engine::Text> countText;
    Scheme::GiftData Data;
    Engine::Action onCollect;

    // The cell's tree under `parent`, named `name`.
    static DailyGiftBehaviour* Build(const std::string& name, Engine::GameObject* parent,
                                     Engine::Vector2 size, Engine::Vector2 position,
                                     const Scheme::GiftData& gift);

    void Set(const Scheme::GiftData& gift, const Engine::Action& collected);
    void Refresh(State state);
    State Current() const { return state_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTimer();
    void OnRewarded();
    void OnCollectButton();
    void OnCollect(bool freeGift);
    // Pays through the progress module, so an ad that ends after the cell is gone still pays;
    // the cell, while it lives, hears of it.
    static void Collect(const Scheme::GiftData& gift, bool freeGift, Engine::Weak<DailyGiftBehaviour> cell);

    State state_ = State::Locked;
};

}  // namespace Game

#pragma once
// The piggy bank's button in the main menu: its coins, a full or a filling look, and after a won
// level the count up of the coins that level added.

#include <cstdint>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "libs/core/TimedOperation.h"

namespace Engine {
class GameObject;
}

namespace Game {

class PiggyMenuButton : public Engine::Component {
public:
    static constexpr float AddSeconds = 1.4f;
    static constexpr float TipTimes[] = {0.0f, 0.55f, 1.1f};

    // The one live button, or none.
    static inline PiggyMenuButton* instance = nullptr;
    static inline const std::uint32_t ActiveTrigger = Engine::Animator::StringToHash("Active");
    static inline const std::uint32_t FullTrigger = Engine::Animator::StringToHash("Full");
    static inline const std::uint32_t AddTrigger = Engine::Animator::StringToHash("Add");

    Engine::Weak<Engine::Button> button;
    Engine::Weak<Engine::Text> coinsLabel;
    Engine::Weak<Engine::Animator> animator;
    std::int32_t addAnimationShownLevel = -1;

    // The button's tree under `parent`, at `position`.
    static PiggyMenuButton* Build(Engine::GameObject* parent, Engine::Vector2 position);

    // `previous`: the coins before the last level.
    void UpdateView(bool previous = false);
    bool NeedAddAnimation() const;
    // Counts the label up to the current coins; the operation completes at the end.
    void PlayAddAnimation(const std::shared_ptr<VardixGames::Core::TimedOperation>& operation);
    void UpdateCoins(std::int32_t coins);
    void PrepareAddAnimation();
    void CompleteAnimation();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void WhenBought(std::int32_t coins);
    void WhenTap();

    Engine::Tween addTween_;
};

}  // namespace Game

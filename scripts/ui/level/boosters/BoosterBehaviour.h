#pragma once
// Base of the booster buttons of the level screen: counts the uses started in this level, buys a
// booster for coins, consumes the uses from the profile, and greys out, locks or hides the button
// by the booster's own rules.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace Engine

namespace Game {

class BoostersBehaviour;
class TooltipView;

class BoosterBehaviour : public Engine::Component {
public:
    static constexpr const char* TooltipLocalizationKey = "#level_need_level";
    static constexpr const char* TooltipLocalizationReplaceKey = "level";

    Engine::Weak<BoostersBehaviour> boosters;
    Engine::Weak<Engine::CanvasGroup> canvasGroup;
    Engine::Weak<Engine::Button> button;
    Engine::Weak<Engine::Text> counter;
    Engine::Weak<Engine::Text> price;
    Engine::Weak<Engine::Button> lockButton;
    Engine::Weak<TooltipView> tooltipView;

    // While set, a tap applies the booster at once when one is in stock (the tutorials).
    bool EasyApplyState = false;

    BoostersBehaviour* Boosters() const { return boosters.Get(); }
    // Uses started in this level and not yet taken from the profile.
    std::int32_t UsedCounter() const { return usedCounter; }

    virtual std::string GetId() const { return {}; }
    virtual std::int32_t GetPrice() const { return 0; }
    // The stock less the pending uses.
    virtual std::int32_t GetCurrentCount() const;
    virtual std::string GetSourceId() const { return {}; }
    virtual bool IsActive() const { return true; }
    virtual bool IsDisabled() const { return false; }
    virtual std::int32_t GetLevelOpened() const { return 0; }
    virtual void OnTap();
    virtual void Apply();
    // Consumes the pending uses when there are any; answers whether there were.
    virtual bool TryConsumeBooster();
    virtual void ConsumeBooster();
    virtual void Cancel();
    virtual void RefreshUI();

    // One booster in stock, bought for coins when none is; false (the bank opens) when the
    // coins are short.
    bool EnsureHasItem();
    void RefreshState();
    void ShowTooltipLevel();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    // The booster's button shows from its opening level on, or while the profile holds one.
    bool OpenedOrInStock() const;
    // The rules every booster starts its disabled test with: the running level is below the
    // opening level, no level screen is shown, or play is paused.
    bool ClosedOrIdle() const;
    std::int32_t Stock() const;

    std::int32_t usedCounter = 0;

private:
    void OnInputUpdate(bool correctWord, bool needDrawExtraCard);
    void Subscribe(bool add);
};

}  // namespace Game

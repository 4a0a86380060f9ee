#pragma once
// The daily wheel's button in the main menu: a small turning wheel with the spins left today, or,
// once they are used, the time until the next day's spins. Shown from the wheel's level on.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "libs/ui/timers/CountdownTimer.h"

namespace Engine {
class GameObject;
}

namespace Game {

class WheelBtn : public Engine::Component {
public:
    static constexpr const char* TimerKey = "#timer_dots";
    static constexpr float SpeedChangeSeconds = 5;

    Engine::Weak<Engine::Button> btn;
    Engine::Weak<Engine::Text> counter;
    Engine::Weak<Engine::RectTransform> wheel;
    Engine::Weak<Engine::GameObject> activeState;
    Engine::Weak<Engine::GameObject> lockedState;
    Engine::Weak<VardixGames::UI::CountdownTimer> timer;
    float angle = 0;
    float speed = 20;
    float requiredSpeed = 20;
    bool isActive = false;

    // The button at the right end of the menu's feature row.
    static WheelBtn* Build(Engine::GameObject& row);

    bool IsActive() const { return isActive; }
    void UpdateView();
    void UpdateSpeed();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnTap();
};

}  // namespace Game

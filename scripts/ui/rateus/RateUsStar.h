#pragma once
// One star of the rate-us panel: a button that reports itself when tapped, and the filled picture
// that shows whether the player's choice reaches it.

#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace RateUs {

class RateUsStar : public Engine::Component {
public:
    using TapCallback = Engine::Delegate<void(RateUsStar& star)>;

    Engine::Weak<Engine::Button> StarButton;
    Engine::Weak<Engine::GameObject> FillStarImage;
    TapCallback tapCallback;

    // A star `size` big at `position`, empty until filled.
    static RateUsStar* Build(int index, Engine::GameObject* parent, float size, float x);

    void Init(const TapCallback& callback);
    void Fill();
    void UnFill();

private:
    void OnClick();
};

}  // namespace RateUs

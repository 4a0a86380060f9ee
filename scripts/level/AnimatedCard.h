#pragma once
// A card with a face and a back that flips open and shut and flies: dealt onto the field, back
// from the input board, off to a target. Only `flying` moves; the card's object stays at its place.

#include <functional>

#include "engine/anim/Tween.h"
#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Weak.h"

namespace Engine {
class GameObject;
}

namespace Game {

class AnimatedCard : public Engine::Component {
public:
    static constexpr float FlipHalfSeconds = 0.15f;
    static constexpr float DealSeconds = 0.3f;
    static constexpr float FlyFromSeconds = 0.3f;
    static constexpr float FlyToSeconds = 0.5f;

    Engine::Weak<Engine::GameObject> flying;
    Engine::Weak<Engine::GameObject> back;
    Engine::Weak<Engine::GameObject> face;
    bool SkipAnimationFlag = false;

    virtual bool UseAnimation() const { return true; }

    bool Opened() const { return opened_; }
    bool IsPlayingAnimation() const { return isPlayingAnimation_; }

    void SetOpened(bool value, bool animate = true, float delay = 0.0f);
    void DealAnimation(Engine::Vector2 fromPosition, float delay, const Engine::Action& onComplete = {});
    // From a world position to the card's place.
    void FlyFrom(Engine::Vector2 globalPosition, const Engine::Action& callback = {});
    // From the card's place to a world position.
    void FlyTo(Engine::Vector2 globalPosition, float delay, const Engine::Action& callback = {});
    void ShowBack();
    void ShowFace();

    void OnDestroy() override;

protected:
    // The card draws above the field while it flies.
    virtual void SetFlightSorting(bool front) { (void)front; }

private:
    void ShowSides(bool opened);
    void StopFlight();
    void EndFlight(const Engine::Action& callback);
    void PlaceFlying(Engine::Vector2 globalPosition);
    // A value from 1 to 0 over `seconds`, tied to the card; it stands in for the motion of a card
    // without a moving part.
    Engine::Tween Countdown(float seconds, std::function<void(float)> onValue);

    Engine::Tween flipTween_;
    Engine::Tween flyTween_;
    bool opened_ = false;
    bool isPlayingAnimation_ = false;
};

}  // namespace Game

#pragma once
// Base of the tutorial kinds: a start condition, a priority, a completion and a script that is
// made on the first step and advanced one awaited action at a time. It also lifts objects above
// the overlay and places the hand beside a target.

#include <memory>
#include <string>

#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"
#include "libs/core/Signal.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Game {

class TutorialAction;
class TutorialScript;

class Tutorial {
public:
    Tutorial() = default;
    virtual ~Tutorial();
    Tutorial(const Tutorial&) = delete;
    Tutorial& operator=(const Tutorial&) = delete;

    // Fired when the script has no further step, and again on every later advance.
    VardixGames::Core::Signal<> onCompleteSignal;
    // Fired each time a new step becomes current.
    VardixGames::Core::Signal<> onActionSignal;

    // The class name, under which the profile records the tutorial.
    virtual std::string Name() const = 0;
    virtual bool StartCondition() = 0;
    virtual int Priority() = 0;
    virtual void OnComplete() = 0;
    virtual std::unique_ptr<TutorialScript> RunActions() = 0;

    void Start() { NextAction(); }
    // Clears the step waited on and advances the script; true when a new step became current.
    bool NextAction();
    // Drops the script and its step and every handler of both signals.
    void Clear();
    TutorialAction* CurrentAction() const { return currentAction_.get(); }
    bool HasScript() const { return actions_ != nullptr; }

    // Lifts the object above the overlay: its own canvas (made when it has none) sorts on "Front"
    // at order 2. Lowering undoes the last lift exactly: a canvas the object had keeps it, with its
    // former sorting; one the lift made goes.
    static void SortToTop(Engine::GameObject& target);
    static void UndoSortToTop(Engine::GameObject& target);

    // Where a hand of `hand`'s size goes beside the target, as a world point.
    static Engine::Vector3 GetBottomCenterOfRectTransform(const Engine::RectTransform& target,
                                                          const Engine::RectTransform& hand,
                                                          Engine::Vector2 offset = {});
    static Engine::Vector3 GetLeftCenterOfRectTransform(const Engine::RectTransform& target,
                                                        const Engine::RectTransform& hand);
    static Engine::Vector3 GetRightCenterOfRectTransform(const Engine::RectTransform& target,
                                                         const Engine::RectTransform& hand,
                                                         Engine::Vector2 offset = {});

private:
    // Shared so that a step may clear its own tutorial while the script runs it.
    std::shared_ptr<TutorialScript> actions_;
    std::shared_ptr<TutorialAction> currentAction_;
};

}  // namespace Game

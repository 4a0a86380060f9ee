#include "scripts/tutorial/Tutorial.h"

#include "engine/scene/RectTransform.h"
#include "scripts/tutorial/SortingLift.h"
#include "scripts/tutorial/TutorialAction.h"
#include "scripts/tutorial/TutorialScript.h"

namespace Game {

Tutorial::~Tutorial() = default;

bool Tutorial::NextAction() {
    if (!actions_)
        actions_ = RunActions();
    // The step that ends calls in here from its own callback; it keeps itself alive until it returns.
    if (std::shared_ptr<TutorialAction> previous = std::move(currentAction_))
        previous->Clear();
    const std::shared_ptr<TutorialScript> script = actions_;
    std::shared_ptr<TutorialAction> action = script ? script->Next() : nullptr;
    // A step that completed its tutorial cleared it: nothing is left to wait on.
    if (actions_ != script) {
        if (action)
            action->Clear();
        return false;
    }
    if (!action) {
        onCompleteSignal.Fire();
        return false;
    }
    currentAction_ = action;
    action->Init(*this);
    onActionSignal.Fire();
    action->Start();
    return true;
}

void Tutorial::Clear() {
    actions_.reset();
    if (std::shared_ptr<TutorialAction> previous = std::move(currentAction_))
        previous->Clear();
    onCompleteSignal.RemoveAll();
    onActionSignal.RemoveAll();
}

void Tutorial::SortToTop(Engine::GameObject& target) {
    SortingLift::Lift(target);
}

void Tutorial::UndoSortToTop(Engine::GameObject& target) {
    SortingLift::Lower(target);
}

Engine::Vector3 Tutorial::GetBottomCenterOfRectTransform(const Engine::RectTransform& target,
                                                         const Engine::RectTransform& hand,
                                                         Engine::Vector2 offset) {
    const float handWidth = hand.Size().x;
    // The hand's width, not its height, also gives the drop below the target.
    return target.TransformPoint(
        {offset.x + handWidth / 2, offset.y - target.Size().y / 2 - handWidth / 2, 0});
}

Engine::Vector3 Tutorial::GetLeftCenterOfRectTransform(const Engine::RectTransform& target,
                                                       const Engine::RectTransform& hand) {
    return target.TransformPoint({target.Size().x / 2 + hand.Size().x / 2, 0, 0});
}

Engine::Vector3 Tutorial::GetRightCenterOfRectTransform(const Engine::RectTransform& target,
                                                        const Engine::RectTransform& hand,
                                                        Engine::Vector2 offset) {
    return target.TransformPoint({offset.x + target.Size().x / 2 + hand.Size().x / 2, offset.y, 0});
}

}  // namespace Game

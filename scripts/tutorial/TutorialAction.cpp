/*
 * Arms a step's wait on the scheduler or on a signal and turns its ending into a call of the
 * tutorial's NextAction. The private handlers record which wait ended and go through Advance,
 * which does nothing once the step is cleared. Clear undoes the arming by building the same
 * delegates again, so an arming and its removal must name the same method and, for a signal, the
 * same tag.
 */
#include "scripts/tutorial/TutorialAction.h"

#include "libs/core/DelayedCall.h"
#include "libs/ui/TouchEvents.h"
#include "scripts/tutorial/Tutorial.h"

namespace Game {

TutorialAction::~TutorialAction() {
    // Inside a destructor this runs the base Clear, not an override, so a derived kind has to
    // release its own things itself.
    Clear();
}

void TutorialAction::Complete() {
    if (step_)
        step_->NextAction();
}

TutorialAction& TutorialAction::WaitPredicate(std::function<bool()> completeAction) {
    completeAction_ = std::move(completeAction);
    VardixGames::Core::DelayedCall::Every(Engine::Action::Bind(this, &TutorialAction::CheckAction));
    return *this;
}

TutorialAction& TutorialAction::WaitTime(float seconds) {
    VardixGames::Core::DelayedCall::Once(Engine::Action::Bind(this, &TutorialAction::TimeElapsed),
                                         Engine::TimeSpan::FromSeconds(seconds));
    return *this;
}

TutorialAction& TutorialAction::WaitSignal(VardixGames::Core::Signal<>& signal,
                                           VardixGames::Core::SignalTag tag, Engine::LifeWatch owner) {
    signal_ = &signal;
    signalTag_ = tag;
    signalOwner_ = std::move(owner);
    signal.Once(tag, Engine::Action::Bind(this, &TutorialAction::WhenSignal));
    return *this;
}

TutorialAction& TutorialAction::WaitTapSignal(VardixGames::Core::Signal<>& signal, Engine::LifeWatch owner) {
    return WaitSignal(signal, VardixGames::UI::TouchEvents::Tap, std::move(owner));
}

void TutorialAction::CheckAction() {
    if (completeAction_ && completeAction_())
        Advance([this] { isPredicate = true; });
}

void TutorialAction::TimeElapsed() {
    Advance([this] { isTimeOver = true; });
}

void TutorialAction::WhenSignal() {
    Advance([this] { isSignal = true; });
}

void TutorialAction::Advance(const std::function<void()>& mark) {
    // A call the scheduler collected before Clear still arrives; it must not move the tutorial.
    if (cleared_)
        return;
    // Null when no shared_ptr owns the step; the caller must then keep it alive through the call.
    const std::shared_ptr<TutorialAction> keep = weak_from_this().lock();
    mark();
    Complete();
}

void TutorialAction::Clear() {
    cleared_ = true;
    VardixGames::Core::DelayedCall::Remove(Engine::Action::Bind(this, &TutorialAction::CheckAction));
    VardixGames::Core::DelayedCall::Remove(Engine::Action::Bind(this, &TutorialAction::TimeElapsed));
    if (signal_ && signalOwner_.IsAlive())
        signal_->Remove(Engine::Action::Bind(this, &TutorialAction::WhenSignal), signalTag_);
    signal_ = nullptr;
    // The member is emptied before the call, so a second Clear, such as the destructor's, finds
    // nothing to remove.
    if (removeTypedHandler_)
        std::exchange(removeTypedHandler_, nullptr)();
}

}  // namespace Game

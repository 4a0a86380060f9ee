#include "scripts/ui/mvp/View.h"

#include "engine/base/TimeSpan.h"
#include "engine/scene/GameObject.h"
#include "libs/core/CancellationTokenSourceExtensions.h"
#include "libs/core/DelayedCall.h"

namespace Game::UI::MVP {

using VardixGames::Core::DelayedCall;

bool View::IsActive() const {
    return Object().ActiveSelf();
}

void View::SetActive(bool active) {
    if (Object().ActiveSelf() != active)
        Object().SetActive(active);
}

void View::SetActiveFromDelay(bool active, float delay) {
    cts = CancellationTokenSourceExtensions::CancelAndDispose(cts);
    cts = std::make_shared<Engine::CancellationSource>();
    (active ? showToken_ : hideToken_) = cts->Token();
    DelayedCall::Once(active ? DelayedShowCall() : DelayedHideCall(), Engine::TimeSpan::FromSeconds(delay));
}

void View::DelayedShow() {
    if (!showToken_.IsCancellationRequested())
        SetActive(true);
}

void View::DelayedHide() {
    if (!hideToken_.IsCancellationRequested())
        SetActive(false);
}

void View::CancelPending() {
    cts = CancellationTokenSourceExtensions::CancelAndDispose(cts);
    DelayedCall::Remove(DelayedShowCall());
    DelayedCall::Remove(DelayedHideCall());
}

void View::OnDisable() {
    CancelPending();
}

void View::OnDestroy() {
    CancelPending();
}

}  // namespace Game::UI::MVP

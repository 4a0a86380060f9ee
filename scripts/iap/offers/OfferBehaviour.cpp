/*
 * Opens an offer's panel after two waits, a short delay and then the store's readiness, both under
 * one cancellation token. TryShow returns at once, and Dispose cancels what still waits.
 */
#include "scripts/iap/offers/OfferBehaviour.h"

#include <utility>

#include "engine/routine/Wait.h"
#include "libs/core/AsyncUtils.h"
#include "libs/iap/IAP.h"

namespace Game {

// In a destructor the call reaches this class's own Dispose, not an override in a derived class.
OfferBehaviour::~OfferBehaviour() {
    Dispose();
}

void OfferBehaviour::Dispose() {
    cts_.Cancel();
    cts_.Dispose();
}

void OfferBehaviour::TryShow(Tav::ShowData data) {
    if (cts_.IsDisposed())
        cts_ = Engine::CancellationSource();
    VardixGames::Core::AsyncUtils::RunRoutine(ShowWhenReady(std::move(data), cts_.Token()));
}

Engine::Routine OfferBehaviour::ShowWhenReady(Tav::ShowData data, Engine::CancellationToken token) {
    // 100 milliseconds become 0.1 seconds; dividing by a whole 1000 would give 0.
    Engine::Wait delay = Engine::Wait::Delay(ShowDelay / 1000.0, token);
    if (co_await delay != Engine::WaitResult::Done)
        co_return;
    VardixGames::IAP::IAP::AsyncAwaitOnInit(
        Engine::Action([this, data] { ShowNow(data); }).WatchedBy(life_.Watch()), token, StoreWaitSeconds);
}

void OfferBehaviour::ShowNow(const Tav::ShowData& data) {
    OnShow();
    Tav::Panel& panel = GetPanel();
    panel.Show(data);
    panel.onClosed.OnceFirst(Engine::Action([this] { OnUpdate.Fire(); }).WatchedBy(life_.Watch()));
    OnUpdate.Fire();
}

}  // namespace Game

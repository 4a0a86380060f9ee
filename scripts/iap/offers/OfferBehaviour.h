#pragma once
// One offer with rules of its own and a panel: whether it is due, whether it can be bought now,
// and the show that waits a moment and for the store before it opens the panel.

#include "engine/base/Lifetime.h"
#include "engine/routine/CancellationToken.h"
#include "engine/routine/Routine.h"
#include "libs/core/Signal.h"
#include "libs/tav/Panel.h"
#include "libs/tav/ShowData.h"
#include "scripts/iap/offers/OfferType.h"

namespace Game {

class OfferBehaviour {
public:
    // Milliseconds between a show request and the wait for the store.
    static constexpr int ShowDelay = 100;
    static constexpr float StoreWaitSeconds = 5;

    // Fired when the offer is shown and again when its panel closes.
    VardixGames::Core::Signal<> OnUpdate;

    OfferBehaviour() = default;
    virtual ~OfferBehaviour();
    OfferBehaviour(const OfferBehaviour&) = delete;
    OfferBehaviour& operator=(const OfferBehaviour&) = delete;

    // Cancels every show still waiting; a later TryShow starts afresh.
    virtual void Dispose();
    virtual OfferType Type() const = 0;
    virtual bool NeedShow() = 0;
    virtual bool IsAvailable() = 0;
    virtual Tav::Panel& GetPanel() = 0;
    virtual void OnShow() = 0;

    // Not awaited: the panel opens a moment later once the store is ready, or never.
    void TryShow(Tav::ShowData data = {});

private:
    Engine::Routine ShowWhenReady(Tav::ShowData data, Engine::CancellationToken token);
    void ShowNow(const Tav::ShowData& data);

    // Every wait since the last Dispose shares it, so one Dispose reaches them all.
    Engine::CancellationSource cts_;
    Engine::Lifetime life_;
};

}  // namespace Game

#pragma once
// Base of the element views: shows or hides its object now or after a delay; a pending delayed
// change is dropped when the view is disabled or destroyed.

#include <memory>

#include "engine/base/Delegate.h"
#include "engine/routine/CancellationToken.h"
#include "engine/scene/Component.h"

namespace Game::UI::MVP {

class View : public Engine::Component {
public:
    bool IsActive() const;
    virtual void SetActive(bool active);
    void SetActiveFromDelay(bool active, float delay);

    std::shared_ptr<Engine::CancellationSource> cts;

protected:
    View() = default;
    View(const View& other) : Engine::Component(other) {}

    void OnDisable() override;
    void OnDestroy() override;

private:
    void DelayedShow();
    void DelayedHide();
    Engine::Action DelayedShowCall() { return Engine::Action::Bind(this, &View::DelayedShow); }
    Engine::Action DelayedHideCall() { return Engine::Action::Bind(this, &View::DelayedHide); }
    void CancelPending();

    // The source that was current when each direction was scheduled.
    Engine::CancellationToken showToken_;
    Engine::CancellationToken hideToken_;
};

}  // namespace Game::UI::MVP

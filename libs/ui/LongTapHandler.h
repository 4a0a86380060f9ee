#pragma once
// A tap handler that also tells a long press: held for longTapDuration it fires onLongTap and no
// tap; a drag fires neither. The pending long press ends with the component.

#include <memory>

#include "engine/base/TimeSpan.h"
#include "libs/core/Signal.h"
#include "libs/ui/TapHandler.h"

namespace VardixGames::UI {

class LongTapHandler : public TapHandler,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler {
public:
    LongTapHandler() = default;

    Core::Signal<> onLongTap;
    // Set once a long tap fired or a drag began: the click that follows fires no tap.
    bool preventTap = false;
    Engine::TimeSpan longTapDuration = Engine::TimeSpan::FromSeconds(1);

    void SetLongTapDuration(Engine::TimeSpan duration) { longTapDuration = duration; }

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnBeginDrag(Engine::PointerEventData& data) override;
    // Only so that drags reach this object.
    void OnDrag(Engine::PointerEventData&) override {}

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    LongTapHandler(const LongTapHandler& other);

private:
    void LongTap();
    // Bound to this component, so the delayed call is dropped once it is destroyed.
    Engine::Action LongTapCall() { return Engine::Action::Bind(this, &LongTapHandler::LongTap); }
};

}  // namespace VardixGames::UI

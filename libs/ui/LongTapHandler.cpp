#include "libs/ui/LongTapHandler.h"

#include "engine/base/Log.h"
#include "libs/core/DelayedCall.h"

namespace VardixGames::UI {

LongTapHandler::LongTapHandler(const LongTapHandler& other)
    : TapHandler(other),
      Engine::IPointerDownHandler(other),
      Engine::IPointerUpHandler(other),
      Engine::IBeginDragHandler(other),
      Engine::IDragHandler(other),
      longTapDuration(other.longTapDuration) {}

void LongTapHandler::OnPointerDown(Engine::PointerEventData&) {
    preventTap = false;
    // The same handler again re-arms the entry, so a new press restarts the wait.
    Core::DelayedCall::Once(LongTapCall(), longTapDuration);
}

void LongTapHandler::LongTap() {
    preventTap = true;
    onLongTap.Fire();
}

void LongTapHandler::OnPointerUp(Engine::PointerEventData&) {
    if (!preventTap)
        Core::DelayedCall::Remove(LongTapCall());
}

void LongTapHandler::OnBeginDrag(Engine::PointerEventData&) {
    Engine::Log::Message("Begin drag");
    preventTap = true;
    Core::DelayedCall::Remove(LongTapCall());
}

void LongTapHandler::OnPointerClick(Engine::PointerEventData&) {
    if (!preventTap)
        FireTap();
}

std::unique_ptr<Engine::Component> LongTapHandler::Clone() const {
    return std::unique_ptr<Engine::Component>(new LongTapHandler(*this));
}

}  // namespace VardixGames::UI

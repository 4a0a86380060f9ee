#include "libs/ui/TapHandler.h"

#include "libs/ui/TouchEvents.h"

namespace VardixGames::UI {

TapHandler::TapHandler(const TapHandler& other)
    : Engine::Component(other), Engine::IPointerClickHandler(other), disabled(other.disabled) {}

void TapHandler::OnPointerClick(Engine::PointerEventData&) {
    if (!disabled)
        FireTap();
}

void TapHandler::FireTap() {
    onTap.Fire(TouchEvents::Tap);
}

void TapHandler::AddTap(const Engine::Action& handler) {
    onTap.Add(TouchEvents::Tap, handler);
}

void TapHandler::RemoveTap(const Engine::Action& handler) {
    onTap.Remove(handler, TouchEvents::Tap);
}

std::unique_ptr<Engine::Component> TapHandler::Clone() const {
    return std::unique_ptr<Engine::Component>(new TapHandler(*this));
}

}  // namespace VardixGames::UI

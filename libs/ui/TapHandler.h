#pragma once
// The game's source of taps: screens put it on any object, also at run time, and listen to onTap,
// which fires when the player presses and releases on the object, unless the handler is disabled.

#include <memory>

#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "libs/core/Signal.h"

namespace VardixGames::UI {

class TapHandler : public Engine::Component, public Engine::IPointerClickHandler {
public:
    TapHandler() = default;

    Core::Signal<> onTap;
    // While set, clicks fire nothing.
    bool disabled = false;

    void OnPointerClick(Engine::PointerEventData& data) override;

    // Handlers tagged TouchEvents::Tap. A click fires under that tag, so they hear it as well as
    // the untagged handlers that subscribe to onTap directly.
    void AddTap(const Engine::Action& handler);
    void RemoveTap(const Engine::Action& handler);

    // A copy has its own, empty onTap.
    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    TapHandler(const TapHandler& other);

    void FireTap();
};

}  // namespace VardixGames::UI

#pragma once
// A hidden press area: a press held longer than debugHoldSeconds flips the profile's debug flag,
// which unlocks the console's ways in. Timed by the local clock, as the device shows it.

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerHandlers.h"

namespace Game {

class DebugActivatorBehaviour : public Engine::Component,
                                public Engine::IPointerDownHandler,
                                public Engine::IPointerUpHandler {
public:
    double debugHoldSeconds = 5;

    // An invisible area in the top right corner of `screen`, above everything it holds so far.
    static DebugActivatorBehaviour* Build(Engine::GameObject& screen);

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

private:
    Engine::DateTime startClickTime;
};

}  // namespace Game

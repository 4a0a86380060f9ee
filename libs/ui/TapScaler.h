#pragma once
// Press feedback: the object shrinks to downScale while the pointer is down on it.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace VardixGames::UI {

class TapScaler : public Engine::Component,
                  public Engine::IPointerDownHandler,
                  public Engine::IPointerUpHandler {
public:
    float normalScale = 1;
    float downScale = 0.9f;

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TapScaler>(*this); }
};

}  // namespace VardixGames::UI

#pragma once
// Makes a canvas scaler match the width on screens narrower than its reference and the height
// otherwise.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Weak.h"
#include "engine/ui/CanvasScaler.h"

namespace VardixGames::UI {

class CanvasAutoscaler : public Engine::Component {
public:
    Engine::Weak<Engine::CanvasScaler> canvasScaler;
    float referenceRatio = 0;
    float currentRatio = 0;

    // The display's resolution, width and height.
    static Engine::Vector2 GetCurrentResolution();
    void SetScaleFactor();

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<CanvasAutoscaler>(*this);
    }

protected:
    void Awake() override;
};

}  // namespace VardixGames::UI

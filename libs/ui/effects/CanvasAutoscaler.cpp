#include "libs/ui/effects/CanvasAutoscaler.h"

#include "engine/app/SystemInfo.h"
#include "engine/scene/GameObject.h"

namespace VardixGames::UI {

Engine::Vector2 CanvasAutoscaler::GetCurrentResolution() {
    return {static_cast<float>(Engine::SystemInfo::ScreenWidth()),
            static_cast<float>(Engine::SystemInfo::ScreenHeight())};
}

void CanvasAutoscaler::Awake() {
    canvasScaler = Object().GetComponent<Engine::CanvasScaler>();
    Engine::Vector2 screen = GetCurrentResolution();
    currentRatio = screen.y / screen.x;
    if (auto* scaler = canvasScaler.Get()) {
        Engine::Vector2 reference = scaler->ReferenceResolution();
        referenceRatio = reference.y / reference.x;
    }
    SetScaleFactor();
}

void CanvasAutoscaler::SetScaleFactor() {
    if (auto* scaler = canvasScaler.Get())
        scaler->SetMatchWidthOrHeight(currentRatio > referenceRatio ? 0.0f : 1.0f);
}

}  // namespace VardixGames::UI

#include "scripts/debug/DebugActivatorBehaviour.h"

#include "engine/app/Clock.h"
#include "engine/ui/Image.h"
#include "scripts/app/Startup.h"

namespace Game {

namespace {

// Beside the top banner and above the HUD, where no button of the screen lies.
constexpr Engine::Vector2 kAreaSize{200, 104};

}  // namespace

DebugActivatorBehaviour* DebugActivatorBehaviour::Build(Engine::GameObject& screen) {
    Engine::GameObject* area = Engine::GameObject::Create("DebugActivator", &screen);
    Engine::RectTransform& rect = area->Transform();
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta(kAreaSize);
    rect.SetAnchoredPosition({0, 0});
    area->AddComponent<Engine::Image>()->SetColor(Engine::Color::Clear());
    return area->AddComponent<DebugActivatorBehaviour>();
}

void DebugActivatorBehaviour::OnPointerDown(Engine::PointerEventData&) {
    startClickTime = Engine::Clock::LocalNow();
}

void DebugActivatorBehaviour::OnPointerUp(Engine::PointerEventData&) {
    if ((Engine::Clock::LocalNow() - startClickTime).TotalSeconds() > debugHoldSeconds)
        Startup::ToggleDebug();
}

}  // namespace Game

#include "scripts/ui/components/TooltipBehavior.h"

#include "engine/app/Clock.h"
#include "engine/app/Input.h"
#include "engine/scene/GameObject.h"

namespace Core::Ui {

TooltipBehavior::TooltipBehavior(const TooltipBehavior& other)
    : Engine::Component(other),
      lifetime(other.lifetime),
      spendSeconds(other.spendSeconds),
      disableOnClick(other.disableOnClick) {}

std::unique_ptr<Engine::Component> TooltipBehavior::Clone() const {
    return std::unique_ptr<Engine::Component>(new TooltipBehavior(*this));
}

void TooltipBehavior::EnableTooltip(Engine::TimeSpan shownFor, bool closeOnClick) {
    if (Enabled()) {
        DisableTooltip();
        return;
    }
    lifetime = shownFor;
    Object().SetActive(true);
    SetEnabled(true);
    disableOnClick = closeOnClick;
}

void TooltipBehavior::DisableTooltip() {
    Object().SetActive(false);
    SetEnabled(false);
    spendSeconds = 0;
    lifetime = Engine::TimeSpan::Zero;
    CloseSignal.Fire();
}

void TooltipBehavior::Update() {
    if (lifetime != Engine::TimeSpan::Zero) {
        spendSeconds += Engine::Clock::DeltaTime();
        if (spendSeconds >= lifetime.TotalSeconds()) {
            DisableTooltip();
            return;
        }
    }
    if (disableOnClick && Engine::Input::PointerDownThisFrame())
        DisableTooltip();
}

}  // namespace Core::Ui

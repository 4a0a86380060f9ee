/*
 * Turns changes of the enabled flag and of the object's activity into hook calls: Awake once, then
 * OnEnable and OnDisable in alternation, with enabledCalled_ keeping them paired.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"

namespace Engine {

Component::~Component() = default;

RectTransform& Component::Transform() const {
    return owner_->Transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (enabled)
        RunActivation();
    else
        RunDeactivation();
}

void Component::RunActivation() {
    if (destroyed_ || !owner_->ActiveInHierarchy())
        return;
    if (!awoken_) {
        awoken_ = true;
        Awake();
    }
    // Awake may have disabled, destroyed or already enabled this component, so everything is
    // tested again.
    if (enabled_ && !enabledCalled_ && !destroyed_ && owner_->ActiveInHierarchy()) {
        enabledCalled_ = true;
        OnEnable();
    }
}

void Component::RunDeactivation() {
    if (!enabledCalled_)
        return;
    enabledCalled_ = false;
    OnDisable();
}

}  // namespace Engine

#include "engine/ui/Selectable.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    if (!value)
        pressed_ = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(Object());
}

Graphic* Selectable::TargetGraphic() const {
    if (targetSet_)
        return target_.Get();
    return Object().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (Graphic* old = TargetGraphic())
        old->SetTint(Color::White());
    target_ = Weak<Graphic>(graphic);
    targetSet_ = true;
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable())
        return;
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::RemapReferences(const CloneMap& map) {
    if (targetSet_)
        map.Remap(target_);
}

void Selectable::Start() {
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* graphic = TargetGraphic();
    if (!graphic)
        return;
    Color tint = !IsInteractable() ? colors_.disabled : pressed_ ? colors_.pressed : colors_.normal;
    graphic->SetTint(tint);
}

}  // namespace Engine

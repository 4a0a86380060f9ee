#include "engine/ui/Toggle.h"

#include "engine/scene/CloneMap.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on)
        return;
    SetIsOnWithoutNotify(on);
    onValueChanged_.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheck();
}

void Toggle::SetGraphic(Graphic* check) {
    check_ = Weak<Graphic>(check);
    ShowCheck();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!isOn_);
}

std::unique_ptr<Component> Toggle::Clone() const {
    auto copy = std::make_unique<Toggle>(*this);
    copy->onValueChanged_.RemoveAllListeners();
    return copy;
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(check_);
}

void Toggle::ShowCheck() {
    if (Graphic* check = check_.Get())
        check->SetTint(Color::White().WithAlpha(isOn_ ? 1.0f : 0.0f));
}

}  // namespace Engine

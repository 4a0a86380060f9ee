#pragma once
// An on/off switch: a tap flips it; its check graphic shows while it is on.

#include "engine/scene/Weak.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UIEvent<bool>& OnValueChanged() { return onValueChanged_; }
    void SetGraphic(Graphic* check);

    void OnPointerClick(PointerEventData& data) override;
    std::unique_ptr<Component> Clone() const override;
    void RemapReferences(const CloneMap& map) override;

private:
    void ShowCheck();

    bool isOn_ = false;
    Weak<Graphic> check_;
    UIEvent<bool> onValueChanged_;
};

}  // namespace Engine

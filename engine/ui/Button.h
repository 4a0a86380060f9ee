#pragma once
// A selectable that runs its click listeners when it is tapped while interactable.

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<>& OnClick() { return onClick_; }
    void OnPointerClick(PointerEventData& data) override;

    // A copy starts with no listeners: they belong to whoever added them.
    std::unique_ptr<Component> Clone() const override;

private:
    UIEvent<> onClick_;
};

}  // namespace Engine

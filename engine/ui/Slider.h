#pragma once
// A value between a minimum and a maximum shown by a fill rectangle (and a handle), set by
// code (progress bars) or by pressing and dragging along it.

#include "engine/scene/Weak.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);
    void SetDirection(Direction direction);
    // The fill stretches from the start to the value; the handle sits at the value.
    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);
    UIEvent<float>& OnValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }

    std::unique_ptr<Component> Clone() const override;
    void RemapReferences(const CloneMap& map) override;

private:
    float Clamp(float value) const;
    int AxisIndex() const;
    bool Reversed() const;
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& data);

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    Weak<GameObject> fill_;
    Weak<GameObject> handle_;
    UIEvent<float> onValueChanged_;
};

}  // namespace Engine

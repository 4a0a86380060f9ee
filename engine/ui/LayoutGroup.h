#pragma once
// Base of the layout groups: padding, child alignment, the list of children it places (active
// ones not ignoring layout) and the totals it reports as its own layout sizes.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    Padding GetPadding() const { return padding_; }
    void SetPadding(Padding padding);
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() override { return totalMin_[0]; }
    float PreferredWidth() override { return totalPreferred_[0]; }
    float FlexibleWidth() override { return totalFlexible_[0]; }
    float MinHeight() override { return totalMin_[1]; }
    float PreferredHeight() override { return totalPreferred_[1]; }
    float FlexibleHeight() override { return totalFlexible_[1]; }
    bool ControlsChildren() const override { return true; }

    // Polled once a frame: a child switched on or off changes the layout without telling it.
    void CheckChildrenChanged();

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float TotalMin(int axis) const { return totalMin_[axis]; }
    float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexible(int axis) const { return totalFlexible_[axis]; }
    float AlignmentOnAxis(int axis) const;
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scale = 1) const;
    void SetChildPositionAlongAxis(RectTransform& child, int axis, float pos, float scale = 1) const;
    template <typename T>
    void Change(T& field, T value) {
        if (field == value)
            return;
        field = value;
        SetDirty();
    }
    void SetDirty();

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override { SetDirty(); }

private:
    std::vector<RectTransform*> CollectChildren() const;

    Padding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    std::vector<const GameObject*> lastChildren_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace Engine

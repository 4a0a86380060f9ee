#pragma once
// Places children in a row or a column: spacing, control of the children's sizes, forced
// expansion into spare space, optional use of the children's scale, reverse order.

#include "engine/ui/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float value) { Change(spacing_, value); }
    void SetChildForceExpandWidth(bool value) { Change(forceExpand_[0], value); }
    void SetChildForceExpandHeight(bool value) { Change(forceExpand_[1], value); }
    void SetChildControlWidth(bool value) { Change(controlSize_[0], value); }
    void SetChildControlHeight(bool value) { Change(controlSize_[1], value); }
    void SetChildScaleWidth(bool value) { Change(useScale_[0], value); }
    void SetChildScaleHeight(bool value) { Change(useScale_[1], value); }
    void SetReverseArrangement(bool value) { Change(reverse_, value); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;
    float ChildScale(const RectTransform& child, int axis) const;
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

    bool vertical_;
    float spacing_ = 0;
    bool forceExpand_[2] = {true, true};
    bool controlSize_[2] = {true, true};
    bool useScale_[2] = {false, false};
    bool reverse_ = false;
};

}  // namespace Engine

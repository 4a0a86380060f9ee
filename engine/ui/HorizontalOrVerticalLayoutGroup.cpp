#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform& child, int axis) const {
    ChildSizes sizes{};
    if (!controlSize_[axis]) {
        sizes.min = LayoutUtility::Get(child.SizeDelta(), axis);
        sizes.preferred = sizes.min;
        sizes.flexible = 0;
    } else {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand_[axis])
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

float HorizontalOrVerticalLayoutGroup::ChildScale(const RectTransform& child, int axis) const {
    if (!useScale_[axis])
        return 1;
    return axis == 0 ? child.LocalScale().x : child.LocalScale().y;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    Padding padding = GetPadding();
    float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0;
    bool alongOtherAxis = vertical_ != (axis == 1);
    for (RectTransform* child : RectChildren()) {
        ChildSizes s = GetChildSizes(*child, axis);
        float scale = ChildScale(*child, axis);
        s.min *= scale;
        s.preferred *= scale;
        s.flexible *= scale;
        if (alongOtherAxis) {
            totalMin = std::max(s.min + combinedPadding, totalMin);
            totalPreferred = std::max(s.preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
    }
    if (!alongOtherAxis && !RectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    Padding padding = GetPadding();
    float size = LayoutUtility::Get(Transform().Rect().Size(), axis);
    float alignment = AlignmentOnAxis(axis);
    bool alongOtherAxis = vertical_ != (axis == 1);
    std::vector<RectTransform*> children = RectChildren();
    if (reverse_)
        std::reverse(children.begin(), children.end());

    auto place = [&](RectTransform& child, float pos, float childSize, float scale) {
        if (controlSize_[axis]) {
            SetChildAlongAxis(child, axis, pos, childSize, scale);
        } else {
            float offsetInCell = (childSize - LayoutUtility::Get(child.SizeDelta(), axis)) * alignment;
            SetChildPositionAlongAxis(child, axis, pos + offsetInCell, scale);
        }
    };

    if (alongOtherAxis) {
        float innerSize = size - (axis == 0 ? padding.Horizontal() : padding.Vertical());
        for (RectTransform* child : children) {
            ChildSizes s = GetChildSizes(*child, axis);
            float scale = ChildScale(*child, axis);
            float required =
                std::clamp(innerSize, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
            place(*child, StartOffset(axis, required * scale), required, scale);
        }
        return;
    }

    float pos = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0;
    float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        if (TotalFlexible(axis) == 0) {
            pos = StartOffset(axis,
                              TotalPreferred(axis) - (axis == 0 ? padding.Horizontal() : padding.Vertical()));
        } else if (TotalFlexible(axis) > 0) {
            flexibleMultiplier = surplus / TotalFlexible(axis);
        }
    }
    float minMaxLerp = 0;
    if (TotalMin(axis) != TotalPreferred(axis))
        minMaxLerp =
            std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        ChildSizes s = GetChildSizes(*child, axis);
        float scale = ChildScale(*child, axis);
        float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
        place(*child, pos, childSize, scale);
        pos += childSize * scale + spacing_;
    }
}

}  // namespace Engine

#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    fit_[0] = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    fit_[1] = mode;
    SetDirty();
}

void ContentSizeFitter::FitAlongAxis(int axis) {
    FitMode mode = fit_[axis];
    if (mode == FitMode::Unconstrained)
        return;
    RectTransform& rect = Transform();
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                          : LayoutUtility::GetPreferredSize(rect, axis);
    float current = LayoutUtility::Get(rect.Rect().Size(), axis);
    if (current != size)
        rect.SetSizeWithCurrentAnchors(
            axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetDirty() {
    if (Object().ActiveInHierarchy())
        LayoutRebuilder::MarkLayoutForRebuild(Transform());
}

}  // namespace Engine

#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {

void LayoutGroup::SetPadding(Padding padding) {
    padding_ = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    Change(childAlignment_, alignment);
}

std::vector<RectTransform*> LayoutGroup::CollectChildren() const {
    std::vector<RectTransform*> children;
    for (GameObject* child : Object().Children()) {
        if (!child->ActiveInHierarchy() || child->IsDestroyed())
            continue;
        bool ignored = false;
        for (LayoutElement* element : child->GetComponents<LayoutElement>())
            ignored = ignored || (element->IsActiveAndEnabled() && element->IgnoreLayout());
        if (!ignored)
            children.push_back(&child->Transform());
    }
    return children;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_ = CollectChildren();
    lastChildren_.clear();
    for (RectTransform* child : rectChildren_)
        lastChildren_.push_back(&child->Object());
}

void LayoutGroup::CheckChildrenChanged() {
    std::vector<RectTransform*> now = CollectChildren();
    bool same = now.size() == lastChildren_.size();
    for (std::size_t i = 0; same && i < now.size(); ++i)
        same = &now[i]->Object() == lastChildren_[i];
    if (!same)
        SetDirty();
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? AnchorHorizontal(childAlignment_) : AnchorVertical(childAlignment_);
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    float available = LayoutUtility::Get(Transform().Rect().Size(), axis);
    return (axis == 0 ? padding_.left : padding_.top) + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size,
                                    float scale) const {
    if (child.AnchorMin() != Vector2(0, 1) || child.AnchorMax() != Vector2(0, 1))
        child.SetAnchors({0, 1}, {0, 1});
    LayoutUtility::SetSize(child, axis, size);
    SetChildPositionAlongAxis(child, axis, pos, scale);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform& child, int axis, float pos, float scale) const {
    if (child.AnchorMin() != Vector2(0, 1) || child.AnchorMax() != Vector2(0, 1))
        child.SetAnchors({0, 1}, {0, 1});
    float size = LayoutUtility::Get(child.SizeDelta(), axis);
    float pivot = LayoutUtility::Get(child.Pivot(), axis);
    Vector2 position = child.AnchoredPosition();
    LayoutUtility::Set(position, axis,
                       axis == 0 ? pos + size * pivot * scale : -pos - size * (1 - pivot) * scale);
    child.SetAnchoredPosition(position);
}

void LayoutGroup::SetDirty() {
    if (Object().ActiveInHierarchy())
        LayoutRebuilder::MarkLayoutForRebuild(Transform());
}

void LayoutGroup::OnDisable() {
    // The layout above may have depended on this group's sizes.
    if (GameObject* parent = Object().Parent())
        LayoutRebuilder::MarkLayoutForRebuild(parent->Transform());
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    // Inside another group the outer rebuild already places this one.
    if (!LayoutRebuilder::IsLayoutGroup(Object().Parent()))
        SetDirty();
}

}  // namespace Engine

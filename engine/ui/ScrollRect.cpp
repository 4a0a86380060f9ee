#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/Clock.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {
namespace {

float RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0)
        return 0;
    float sign = overStretching < 0 ? -1.0f : 1.0f;
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    if ((originalTo - current > 0) == (output > originalTo)) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f);
}

}  // namespace

RectTransform* ScrollRect::Content() const {
    GameObject* content = content_.Get();
    return content ? &content->Transform() : nullptr;
}

void ScrollRect::SetContent(RectTransform* content) {
    content_ = Weak<GameObject>(content ? &content->Object() : nullptr);
}

RectTransform& ScrollRect::Viewport() const {
    GameObject* viewport = viewport_.Get();
    return viewport ? viewport->Transform() : Transform();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = Weak<GameObject>(viewport ? &viewport->Object() : nullptr);
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* content = Content();
    if (!content)
        return {};
    RectTransform& view = Viewport();
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (Vector2 corner : content->WorldCorners()) {
        Vector2 p = view.InverseTransformPoint(corner).XY();
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return {min, max};
}

void ScrollRect::UpdateBounds() {
    Engine::Rect viewRect = Viewport().Rect();
    view_ = {viewRect.Min(), viewRect.Max()};
    content_bounds_ = ContentBounds();
    RectTransform* content = Content();
    if (!content)
        return;
    // Content smaller than the view behaves as if it filled the view, placed by its pivot.
    Vector2 size = content_bounds_.Size();
    Vector2 center = (content_bounds_.min + content_bounds_.max) * 0.5f;
    Vector2 excess = view_.Size() - size;
    Vector2 pivot = content->Pivot();
    if (excess.x > 0) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = view_.Size().x;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = view_.Size().y;
    }
    content_bounds_ = {center - size * 0.5f, center + size * 0.5f};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted)
        return offset;
    Vector2 min = content_bounds_.min + delta;
    Vector2 max = content_bounds_.max + delta;
    if (horizontal_) {
        float maxOffset = view_.max.x - max.x;
        float minOffset = view_.min.x - min.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical_) {
        float maxOffset = view_.max.y - max.y;
        float minOffset = view_.min.y - min.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = Content();
    if (!content)
        return;
    Vector2 current = content->AnchoredPosition();
    if (!horizontal_)
        position.x = current.x;
    if (!vertical_)
        position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

float ScrollRect::NormalizedOnAxis(int axis) {
    UpdateBounds();
    float contentSize = LayoutUtility::Get(content_bounds_.Size(), axis);
    float viewSize = LayoutUtility::Get(view_.Size(), axis);
    float viewMin = LayoutUtility::Get(view_.min, axis);
    float contentMin = LayoutUtility::Get(content_bounds_.min, axis);
    if (contentSize <= viewSize || Approximately(contentSize, viewSize))
        return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (contentSize - viewSize);
}

float ScrollRect::HorizontalNormalizedPosition() {
    return NormalizedOnAxis(0);
}
float ScrollRect::VerticalNormalizedPosition() {
    return NormalizedOnAxis(1);
}
Vector2 ScrollRect::NormalizedPosition() {
    return {NormalizedOnAxis(0), NormalizedOnAxis(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = Content();
    if (!content)
        return;
    if (LayoutRebuilder::HasPending())
        LayoutRebuilder::RebuildDirty();
    UpdateBounds();
    float hidden = LayoutUtility::Get(content_bounds_.Size(), axis) - LayoutUtility::Get(view_.Size(), axis);
    float contentMinTarget = LayoutUtility::Get(view_.min, axis) - value * hidden;
    Vector2 position = content->AnchoredPosition();
    float target =
        LayoutUtility::Get(position, axis) + contentMinTarget - LayoutUtility::Get(content_bounds_.min, axis);
    if (std::fabs(LayoutUtility::Get(position, axis) - target) > 0.01f) {
        LayoutUtility::Set(position, axis, target);
        content->SetAnchoredPosition(position);
        LayoutUtility::Set(velocity_, axis, 0);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !Content())
        return;
    UpdateBounds();
    pointerStart_ = Viewport().ScreenPointToLocal(data.position).value_or(Vector2{});
    contentStart_ = Content()->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !IsActiveAndEnabled() || !Content())
        return;
    std::optional<Vector2> local = Viewport().ScreenPointToLocal(data.position);
    if (!local)
        return;
    UpdateBounds();
    Vector2 position = contentStart_ + (*local - pointerStart_);
    Vector2 offset = CalculateOffset(position - Content()->AnchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, view_.Size().x);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, view_.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !Content())
        return;
    UpdateBounds();
    // The wheel turned up shows what lies above: the content moves down.
    Vector2 delta{data.scrollDelta.x, -data.scrollDelta.y};
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = Content()->AnchoredPosition() + delta * scrollSensitivity_;
    if (movementType_ == MovementType::Clamped)
        position += CalculateOffset(position - Content()->AnchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
    scrolling_ = true;
}

void ScrollRect::Update() {
    RectTransform* content = Content();
    if (!content)
        return;
    UpdateBounds();
    float deltaTime = Clock::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (deltaTime > 0) {
        if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
            Vector2 position = content->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                float speed = LayoutUtility::Get(velocity_, axis);
                float axisOffset = LayoutUtility::Get(offset, axis);
                if (movementType_ == MovementType::Elastic && axisOffset != 0) {
                    float smoothTime = scrolling_ ? elasticity_ * 3 : elasticity_;
                    float from = LayoutUtility::Get(position, axis);
                    LayoutUtility::Set(position, axis,
                                       SmoothDamp(from, from + axisOffset, speed, smoothTime, deltaTime));
                    if (std::fabs(speed) < 1)
                        speed = 0;
                } else if (inertia_) {
                    speed *= std::pow(decelerationRate_, deltaTime);
                    if (std::fabs(speed) < 1)
                        speed = 0;
                    LayoutUtility::Set(position, axis,
                                       LayoutUtility::Get(position, axis) + speed * deltaTime);
                } else {
                    speed = 0;
                }
                LayoutUtility::Set(velocity_, axis, speed);
            }
            if (movementType_ == MovementType::Clamped)
                position += CalculateOffset(position - content->AnchoredPosition());
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_) {
            Vector2 newVelocity = (content->AnchoredPosition() - prevPosition_) / deltaTime;
            velocity_ =
                Vector2::Lerp(velocity_, newVelocity, Vector2::One() * std::min(1.0f, deltaTime * 10));
        }
    }
    bool changed = !hasPrev_ || view_.min != prevView_.min || view_.max != prevView_.max ||
                   content_bounds_.min != prevContent_.min || content_bounds_.max != prevContent_.max ||
                   content->AnchoredPosition() != prevPosition_;
    if (changed) {
        prevView_ = view_;
        prevContent_ = content_bounds_;
        prevPosition_ = content->AnchoredPosition();
        hasPrev_ = true;
        onValueChanged_.Invoke(NormalizedPosition());
    }
    scrolling_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

std::unique_ptr<Component> ScrollRect::Clone() const {
    auto copy = std::make_unique<ScrollRect>(*this);
    copy->onValueChanged_.RemoveAllListeners();
    copy->hasPrev_ = false;
    return copy;
}

void ScrollRect::RemapReferences(const CloneMap& map) {
    map.Remap(content_);
    map.Remap(viewport_);
}

}  // namespace Engine

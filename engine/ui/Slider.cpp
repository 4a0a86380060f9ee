#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {

float Slider::Clamp(float value) const {
    value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::nearbyint(value) : value;
}

void Slider::SetValue(float value) {
    value = Clamp(value);
    if (value_ == value)
        return;
    value_ = value;
    UpdateVisuals();
    onValueChanged_.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamp(value);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(min_ + (max_ - min_) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetValue(value_);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetValue(value_);
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = Weak<GameObject>(fill ? &fill->Object() : nullptr);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = Weak<GameObject>(handle ? &handle->Object() : nullptr);
    UpdateVisuals();
}

int Slider::AxisIndex() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    int axis = AxisIndex();
    float t = NormalizedValue();
    if (GameObject* fill = fill_.Get()) {
        Vector2 anchorMin{0, 0};
        Vector2 anchorMax{1, 1};
        Image* image = fill->GetComponent<Image>();
        if (image && image->GetType() == Image::Type::Filled) {
            image->SetFillAmount(t);
        } else if (Reversed()) {
            LayoutUtility::Set(anchorMin, axis, 1 - t);
        } else {
            LayoutUtility::Set(anchorMax, axis, t);
        }
        fill->Transform().SetAnchors(anchorMin, anchorMax);
    }
    if (GameObject* handle = handle_.Get()) {
        Vector2 anchorMin{0, 0};
        Vector2 anchorMax{1, 1};
        float at = Reversed() ? 1 - t : t;
        LayoutUtility::Set(anchorMin, axis, at);
        LayoutUtility::Set(anchorMax, axis, at);
        handle->Transform().SetAnchors(anchorMin, anchorMax);
    }
}

void Slider::FollowPointer(const PointerEventData& data) {
    GameObject* reference = handle_.Get() ? handle_->Parent() : fill_.Get() ? fill_->Parent() : &Object();
    if (!reference)
        reference = &Object();
    RectTransform& area = reference->Transform();
    std::optional<Vector2> local = area.ScreenPointToLocal(data.position);
    if (!local)
        return;
    int axis = AxisIndex();
    Engine::Rect rect = area.Rect();
    float size = LayoutUtility::Get(rect.Size(), axis);
    if (size <= 0)
        return;
    float t = std::clamp(
        (LayoutUtility::Get(*local, axis) - LayoutUtility::Get(rect.Position(), axis)) / size, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable())
        FollowPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable())
        FollowPointer(data);
}

std::unique_ptr<Component> Slider::Clone() const {
    auto copy = std::make_unique<Slider>(*this);
    copy->onValueChanged_.RemoveAllListeners();
    return copy;
}

void Slider::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(fill_);
    map.Remap(handle_);
}

}  // namespace Engine

#include "engine/scene/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace Engine {

namespace {

float AxisValue(Vector2 v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}

float SafeDivide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

}  // namespace

RectTransform* RectTransform::Parent() const {
    GameObject* parent = owner_->Parent();
    return parent ? &parent->Transform() : nullptr;
}

LifeWatch RectTransform::LifeWatch() const {
    return owner_->LifeWatch();
}

void RectTransform::SetAnchorMin(Vector2 value) {
    SetAnchors(value, anchorMax_);
}

void RectTransform::SetAnchorMax(Vector2 value) {
    SetAnchors(anchorMin_, value);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_)
        return;
    anchorMin_ = min;
    anchorMax_ = max;
    DimensionsChanged();
}

void RectTransform::SetPivot(Vector2 value) {
    if (value == pivot_)
        return;
    pivot_ = value;
    DimensionsChanged();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (value == sizeDelta_)
        return;
    sizeDelta_ = value;
    DimensionsChanged();
}

Vector2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 shift = value - OffsetMin();
    anchoredPosition_ += Vector2::Scale(shift, Vector2::One() - pivot_);
    SetSizeDelta(sizeDelta_ - shift);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 shift = value - OffsetMax();
    anchoredPosition_ += Vector2::Scale(shift, pivot_);
    SetSizeDelta(sizeDelta_ + shift);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 span = Vector2::Scale(ParentSize(), anchorMax_ - anchorMin_);
    Vector2 delta = sizeDelta_;
    (axis == Axis::Horizontal ? delta.x : delta.y) = size - AxisValue(span, axis);
    SetSizeDelta(delta);
}

Vector2 RectTransform::ParentSize() const {
    RectTransform* parent = Parent();
    return parent ? parent->Size() : Vector2{};
}

Vector2 RectTransform::Size() const {
    return Vector2::Scale(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::Rect() const {
    Vector2 size = Size();
    return {-Vector2::Scale(pivot_, size), size};
}

Vector2 RectTransform::AnchorReference() const {
    RectTransform* parent = Parent();
    if (!parent)
        return {};
    Engine::Rect area = parent->Rect();
    Vector2 min = area.Min() + Vector2::Scale(anchorMin_, area.Size());
    Vector2 max = area.Min() + Vector2::Scale(anchorMax_, area.Size());
    return Vector2::Lerp(min, max, pivot_);
}

Vector3 RectTransform::LocalPosition() const {
    Vector2 xy = AnchorReference() + anchoredPosition_;
    return {xy.x, xy.y, z_};
}

void RectTransform::SetLocalPosition(Vector3 value) {
    anchoredPosition_ = value.XY() - AnchorReference();
    z_ = value.z;
}

Affine2 RectTransform::LocalToWorld() const {
    Affine2 local = Affine2::TranslateRotateScale(LocalPosition().XY(), rotationZ_, localScale_.XY());
    RectTransform* parent = Parent();
    return parent ? parent->LocalToWorld() * local : local;
}

float RectTransform::WorldZ() const {
    RectTransform* parent = Parent();
    return parent ? parent->WorldZ() + parent->LossyScale().z * z_ : z_;
}

Vector3 RectTransform::Position() const {
    Affine2 world = LocalToWorld();
    return {world.tx, world.ty, WorldZ()};
}

void RectTransform::SetPosition(Vector3 world) {
    RectTransform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

float RectTransform::RotationZ() const {
    RectTransform* parent = Parent();
    return parent ? parent->RotationZ() + rotationZ_ : rotationZ_;
}

Vector3 RectTransform::LossyScale() const {
    RectTransform* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

Vector3 RectTransform::TransformPoint(Vector3 local) const {
    Vector2 xy = LocalToWorld().ApplyPoint(local.XY());
    return {xy.x, xy.y, WorldZ() + LossyScale().z * local.z};
}

Vector3 RectTransform::InverseTransformPoint(Vector3 world) const {
    auto inverse = LocalToWorld().Inverse();
    if (!inverse)
        return {};
    Vector2 xy = inverse->ApplyPoint(world.XY());
    return {xy.x, xy.y, SafeDivide(world.z - WorldZ(), LossyScale().z)};
}

Vector2 RectTransform::TransformVector(Vector2 local) const {
    return LocalToWorld().ApplyVector(local);
}

Vector2 RectTransform::InverseTransformVector(Vector2 world) const {
    auto inverse = LocalToWorld().Inverse();
    return inverse ? inverse->ApplyVector(world) : Vector2{};
}

std::array<Vector2, 4> RectTransform::WorldCorners() const {
    Engine::Rect r = Rect();
    Affine2 world = LocalToWorld();
    return {world.ApplyPoint({r.XMin(), r.YMin()}), world.ApplyPoint({r.XMin(), r.YMax()}),
            world.ApplyPoint({r.XMax(), r.YMax()}), world.ApplyPoint({r.XMax(), r.YMin()})};
}

std::optional<Vector2> RectTransform::ScreenPointToLocal(Vector2 screen) const {
    auto inverse = LocalToWorld().Inverse();
    if (!inverse)
        return std::nullopt;
    return inverse->ApplyPoint(screen);
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    auto local = ScreenPointToLocal(screen);
    return local && Rect().Contains(*local);
}

void RectTransform::CopyPlacementFrom(const RectTransform& other) {
    anchorMin_ = other.anchorMin_;
    anchorMax_ = other.anchorMax_;
    pivot_ = other.pivot_;
    anchoredPosition_ = other.anchoredPosition_;
    sizeDelta_ = other.sizeDelta_;
    z_ = other.z_;
    localScale_ = other.localScale_;
    rotationZ_ = other.rotationZ_;
}

void RectTransform::DimensionsChanged() {
    owner_->NotifyDimensionsChanged();
}

}  // namespace Engine

#pragma once
// The placement of a GameObject: a rectangle anchored in its parent's rectangle, plus local
// position, z rotation and scale. World space is screen pixels (origin lower left, y up), so a
// screen point is a world point.

#include <array>
#include <optional>

#include "engine/base/Lifetime.h"
#include "engine/scene/Affine2.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"

namespace Engine {

class GameObject;

class RectTransform {
public:
    enum class Axis { Horizontal, Vertical };

    explicit RectTransform(GameObject& owner) : owner_(&owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    GameObject& Object() const { return *owner_; }
    RectTransform* Parent() const;
    Engine::LifeWatch LifeWatch() const;

    // Anchors are fractions of the parent's rectangle; (0.5, 0.5) for both puts the rectangle's
    // reference point at the parent's centre with a fixed size.
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    // The pivot's offset from the anchors' reference point.
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    // The size beyond the span of the anchors.
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    // Keeps the anchored position, so the rectangle moves around its new pivot.
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value) { anchoredPosition_ = value; }
    void SetSizeDelta(Vector2 value);

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space, where the pivot is the origin.
    Engine::Rect Rect() const;
    Vector2 Size() const;

    // Local position of the pivot in the parent's space (the parent's pivot is the origin).
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 value);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 value) { localScale_ = value; }
    // Degrees counter-clockwise around z, kept as given (a tween may pass 360).
    float LocalRotationZ() const { return rotationZ_; }
    void SetLocalRotationZ(float degrees) { rotationZ_ = degrees; }

    // World position of the pivot.
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float RotationZ() const;
    Vector3 LossyScale() const;

    Affine2 LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector2 TransformVector(Vector2 local) const;
    Vector2 InverseTransformVector(Vector2 world) const;
    // World corners of the rectangle: lower left, upper left, upper right, lower right.
    std::array<Vector2, 4> WorldCorners() const;
    // A screen point in this rectangle's local space; none when the transform is degenerate.
    std::optional<Vector2> ScreenPointToLocal(Vector2 screen) const;
    bool ContainsScreenPoint(Vector2 screen) const;

private:
    friend class GameObject;
    friend class Scene;

    Vector2 ParentSize() const;
    // The point the anchored position is measured from, in the parent's space.
    Vector2 AnchorReference() const;
    float WorldZ() const;
    void CopyPlacementFrom(const RectTransform& other);
    void DimensionsChanged();

    GameObject* owner_;
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_;
    float z_ = 0.0f;
    Vector3 localScale_ = Vector3::One();
    float rotationZ_ = 0.0f;
};

}  // namespace Engine

#pragma once
// A scroll view: its content moves inside a viewport when dragged (with inertia and an elastic
// or clamped edge) or wheeled; the normalized position is 0..1 per axis (0 left, 0 bottom).

#include "engine/scene/Component.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Weak.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* Content() const;
    void SetContent(RectTransform* content);
    // The visible area; the scroll view's own rectangle when not set.
    RectTransform& Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool Horizontal() const { return horizontal_; }
    bool Vertical() const { return vertical_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    void SetVertical(bool value) { vertical_ = value; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    void SetElasticity(float value) { elasticity_ = value; }
    void SetInertia(bool value) { inertia_ = value; }
    void SetDecelerationRate(float value) { decelerationRate_ = value; }
    void SetScrollSensitivity(float value) { scrollSensitivity_ = value; }
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }

    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition();
    float VerticalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    // Called with the normalized position whenever the content or the view moved or changed size.
    UIEvent<Vector2>& OnValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    std::unique_ptr<Component> Clone() const override;
    void RemapReferences(const CloneMap& map) override;

protected:
    // Inertia and the elastic spring, then the change notification.
    void Update() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
    };
    void UpdateBounds();
    Bounds ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    float NormalizedOnAxis(int axis);

    Weak<GameObject> content_;
    Weak<GameObject> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;
    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Bounds view_;
    Bounds content_bounds_;
    Bounds prevView_;
    Bounds prevContent_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
    UIEvent<Vector2> onValueChanged_;
};

}  // namespace Engine

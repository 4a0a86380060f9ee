#pragma once
// Base of the widgets the player works: the interactable flag (also switched off by canvas
// groups above), the pressed state and the colour tint of its target graphic that shows it.

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Color.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    struct ColorBlock {
        Color normal = Color::White();
        Color pressed{0.7843f, 0.7843f, 0.7843f, 1};
        Color disabled{0.7843f, 0.7843f, 0.7843f, 0.502f};
    };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Its own flag and every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    // The graphic tinted; by default the one on the same object.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

    void RemapReferences(const CloneMap& map) override;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

    void Start() override;
    void Update() override { ApplyTint(); }
    void OnDisable() override;

private:
    void ApplyTint();

    bool interactable_ = true;
    bool pressed_ = false;
    Weak<Graphic> target_;
    bool targetSet_ = false;
    ColorBlock colors_;
};

}  // namespace Engine

#pragma once
// Draws a sprite (or a plain rectangle without one) tinted by its colour: whole, nine-sliced by
// the sprite's borders, or filled to a fraction along an axis or around a centre; optionally
// shaded by a gradient across its rectangle.

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/CornerGradient.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: 0 bottom left, 1 top
    // left, 2 top right, 3 bottom right. Radial180: 0 bottom, 1 left, 2 top, 3 right.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    using FillOrigin = int;

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Loads the sprite by resource path ("UI/coin"); a missing one leaves the image without sprite.
    void SetSprite(const std::string& path);

    Type GetType() const { return type_; }
    void SetType(Type type) {
        if (Change(type_, type))
            SetLayoutDirty();  // a sliced image's preferred size is its sprite's border
    }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { Change(fillMethod_, method); }
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { Change(fillOrigin_, origin); }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { Change(fillClockwise_, clockwise); }
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill) { Change(fillCenter_, fill); }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { Change(preserveAspect_, preserve); }

    // Multiplies the colour across the rectangle, vertex by vertex (none: the plain colour).
    const std::optional<CornerGradient>& GetGradient() const { return gradient_; }
    void SetGradient(std::optional<CornerGradient> gradient) { Change(gradient_, gradient); }

    // The rectangle takes the sprite's size in pixels.
    void SetNativeSize();

    MeshPage Page(int index) const override;
    float PreferredWidth() override;
    float PreferredHeight() override;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }

protected:
    void OnPopulateMesh(VertexStream& stream) override;

private:
    void PopulateSimple(VertexStream& stream, Engine::Rect rect) const;
    void PopulateSliced(VertexStream& stream, Engine::Rect rect) const;
    void PopulateFilled(VertexStream& stream, Engine::Rect rect) const;
    void PopulateRadial(VertexStream& stream, Engine::Rect rect) const;
    void ApplyGradient(VertexStream& stream, Engine::Rect rect) const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    FillOrigin fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    std::optional<CornerGradient> gradient_;
};

}  // namespace Engine

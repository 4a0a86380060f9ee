#pragma once
// Draws UTF-8 text: laid out in the rectangle (wrapping, alignment, best fit) and drawn as one
// textured quad per line, which the renderer rasterises once per distinct line and caches; an
// outline and a shadow are further quads of each line behind it.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextEffects.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

class Text : public Graphic, public ILayoutElement {
public:
    Text();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // Without a font (a missing one) the text draws nothing.
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    void SetFont(const std::string& path);

    int FontSize() const { return settings_.fontSize; }
    void SetFontSize(int size) { Change(settings_.fontSize, size); }
    float LineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing) { Change(settings_.lineSpacing, spacing); }
    TextAnchor Alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor alignment) { Change(settings_.alignment, alignment); }
    HorizontalWrapMode HorizontalOverflow() const { return settings_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { Change(settings_.horizontalOverflow, mode); }
    VerticalWrapMode VerticalOverflow() const { return settings_.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { Change(settings_.verticalOverflow, mode); }
    bool BestFit() const { return settings_.bestFit; }
    void SetBestFit(bool bestFit) { Change(settings_.bestFit, bestFit); }
    void SetBestFitSizes(int minSize, int maxSize);

    // White text on coloured ground reads better with either or both.
    const std::optional<TextOutline>& Outline() const { return outline_; }
    void SetOutline(std::optional<TextOutline> outline) { Graphic::Change(outline_, outline); }
    const std::optional<TextShadow>& Shadow() const { return shadow_; }
    void SetShadow(std::optional<TextShadow> shadow) { Graphic::Change(shadow_, shadow); }

    // The lines as last laid out (after a mesh build).
    const TextLayoutResult& Layout() const { return layout_; }

    MeshPage Page(int index) const override;
    float PreferredWidth() override;
    float PreferredHeight() override;
    float FlexibleWidth() override { return -1; }
    float FlexibleHeight() override { return -1; }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }

protected:
    void OnPopulateMesh(VertexStream& stream) override;

private:
    // Every field of a text also shapes its preferred size.
    template <typename T>
    void Change(T& field, T value) {
        if (Graphic::Change(field, std::move(value)))
            SetLayoutDirty();
    }
    TextSettings SettingsFor(float width, float height) const;
    // Pages go in pairs per line: the glyphs, then the outline around them.
    static std::uint16_t PageOf(std::size_t line, bool outline) {
        return static_cast<std::uint16_t>(line * 2 + (outline ? 1 : 0));
    }

    std::string text_;
    std::shared_ptr<Font> font_;
    TextSettings settings_;
    TextLayoutResult layout_;
    std::optional<TextOutline> outline_;
    std::optional<TextShadow> shadow_;
};

}  // namespace Engine

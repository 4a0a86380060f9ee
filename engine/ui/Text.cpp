#include "engine/ui/Text.h"

#include "engine/ui/Sprites.h"

namespace Engine {

Text::Text() : font_(Sprites::DefaultFont()) {}

void Text::SetText(std::string text) {
    Change(text_, std::move(text));
}

void Text::SetFont(std::shared_ptr<Font> font) {
    Change(font_, std::move(font));
}

void Text::SetFont(const std::string& path) {
    SetFont(Sprites::LoadFont(path));
}

void Text::SetBestFitSizes(int minSize, int maxSize) {
    settings_.bestFitMinSize = minSize;
    settings_.bestFitMaxSize = maxSize;
    SetVerticesDirty();
}

TextSettings Text::SettingsFor(float width, float height) const {
    TextSettings settings = settings_;
    settings.font = font_.get();
    settings.width = width;
    settings.height = height;
    return settings;
}

MeshPage Text::Page(int index) const {
    std::size_t line = static_cast<std::size_t>(index / 2);
    if (index < 0 || line >= layout_.lines.size())
        return {};
    float outline = index % 2 == 1 && outline_ ? outline_->width : 0.0f;
    return {nullptr, font_.get(), layout_.fontSize, layout_.lines[line].text, outline};
}

float Text::PreferredWidth() {
    return TextLayout::PreferredWidth(SettingsFor(0, 0), text_);
}

float Text::PreferredHeight() {
    return TextLayout::PreferredHeight(SettingsFor(Transform().Rect().width, 0), text_);
}

void Text::OnPopulateMesh(VertexStream& stream) {
    Engine::Rect r = Transform().Rect();
    layout_ = TextLayout::Build(SettingsFor(r.width, r.height), text_);
    // Drawn back to front: the shadow of every layer, the outlines, then the glyphs.
    auto addLayer = [&](bool outline, Vector2 offset, Color color) {
        float grow = outline ? outline_->width : 0.0f;
        for (std::size_t i = 0; i < layout_.lines.size(); ++i) {
            const TextLine& line = layout_.lines[i];
            if (line.text.empty())
                continue;
            float x0 = r.XMin() + line.x + offset.x;
            float y1 = r.YMax() - line.top + offset.y;
            stream.AddRect(x0 - grow, y1 - layout_.lineHeight - grow, x0 + line.width + grow, y1 + grow, 0.0f,
                           0.0f, 1.0f, 1.0f, color.ToColor32(), PageOf(i, outline));
        }
    };
    // The effects fade with the text's own alpha.
    Color color = GetColor();
    if (shadow_) {
        Color shadow = shadow_->color.WithAlpha(shadow_->color.a * color.a);
        if (outline_)
            addLayer(true, shadow_->offset, shadow);
        addLayer(false, shadow_->offset, shadow);
    }
    if (outline_)
        addLayer(true, {}, outline_->color.WithAlpha(outline_->color.a * color.a));
    addLayer(false, {}, color);
}

}  // namespace Engine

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
    if (index < 0 || index >= static_cast<int>(layout_.lines.size()))
        return {};
    return {nullptr, font_.get(), layout_.fontSize, layout_.lines[index].text};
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
    Color32 color = GetColor().ToColor32();
    for (std::size_t i = 0; i < layout_.lines.size(); ++i) {
        const TextLine& line = layout_.lines[i];
        if (line.text.empty())
            continue;
        float x0 = r.XMin() + line.x;
        float y1 = r.YMax() - line.top;
        stream.AddRect(x0, y1 - layout_.lineHeight, x0 + line.width, y1, 0.0f, 0.0f, 1.0f, 1.0f, color,
                       static_cast<std::uint16_t>(i));
    }
}

}  // namespace Engine

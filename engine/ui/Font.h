#pragma once
// A TrueType font file opened through SDL2_ttf at any pixel size, for measuring and drawing text.
// Works without a window, so headless runs measure text exactly as the window does.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;

namespace Engine {

class Texture;

class Font {
public:
    // None when the file cannot be read or is not a font.
    static std::shared_ptr<Font> LoadFile(const std::string& filePath);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return name_; }

    // Width in pixels of one line of UTF-8 text at the size.
    int TextWidth(std::string_view text, int size) const;
    // Height of a drawn line, and the distance from one line's top to the next.
    int Height(int size) const;
    int LineSkip(int size) const;

    // One line of UTF-8 text in white on transparent ground, for pictures drawn in code; none when
    // it cannot be drawn.
    std::shared_ptr<Texture> RenderLine(std::string_view text, int size) const;
    // The SDL2_ttf handle for a size; sizes are clamped to 1..500.
    _TTF_Font* Handle(int size) const;

private:
    Font(std::string name, std::vector<char> data);

    std::string name_;
    std::vector<char> data_;
    mutable std::map<int, _TTF_Font*> sizes_;
    mutable std::string scratch_;
};

}  // namespace Engine

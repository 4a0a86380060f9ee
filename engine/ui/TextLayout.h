#pragma once
// Breaks UTF-8 text into lines inside a rectangle: wrapping at spaces (and inside words too long for
// a line), explicit line breaks, alignment, truncation of lines that do not fit, best-fit sizing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextAnchor.h"

namespace Engine {

class Font;

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
    const Font* font = nullptr;
    int fontSize = 14;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // The largest size in the range at which the text, wrapped or not as set, fits the rectangle.
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;
    float width = 0;
    float height = 0;
};

struct TextLine {
    std::string text;
    float width = 0;
    float x = 0;    // left edge, from the rectangle's left
    float top = 0;  // top edge, downwards from the rectangle's top
};

struct TextLayoutResult {
    int fontSize = 0;
    float lineHeight = 0;  // height of one drawn line
    std::vector<TextLine> lines;
};

class TextLayout {
public:
    static TextLayoutResult Build(const TextSettings& settings, std::string_view text);
    // Width of the widest line without wrapping, and height of the text wrapped at the settings' width.
    static float PreferredWidth(const TextSettings& settings, std::string_view text);
    static float PreferredHeight(const TextSettings& settings, std::string_view text);
};

}  // namespace Engine

#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Utf8.h"
#include "engine/ui/Font.h"

namespace Engine {
namespace {

class LineBreaker {
public:
    LineBreaker(const Font& font, int size, float width, bool wrap)
        : font_(font), size_(size), width_(width), wrap_(wrap) {}

    std::vector<std::string> Break(std::string_view text) {
        std::size_t start = 0;
        while (true) {
            std::size_t end = text.find('\n', start);
            BreakParagraph(text.substr(start, end == std::string_view::npos ? end : end - start));
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
        return std::move(lines_);
    }

private:
    bool Fits(std::string_view candidate) const { return font_.TextWidth(candidate, size_) <= width_; }

    void BreakParagraph(std::string_view paragraph) {
        if (!paragraph.empty() && paragraph.back() == '\r')
            paragraph.remove_suffix(1);
        if (!wrap_) {
            lines_.emplace_back(paragraph);
            return;
        }
        std::string line;
        // Whether the line holds a word yet: the paragraph's leading spaces (indentation) are
        // kept, a wrapped line starts at its word.
        bool begun = false;
        std::size_t pos = 0;
        while (pos < paragraph.size()) {
            std::size_t wordEnd = paragraph.find(' ', pos);
            if (wordEnd == std::string_view::npos)
                wordEnd = paragraph.size();
            std::string_view word = paragraph.substr(pos, wordEnd - pos);
            std::string candidate = begun ? line + " " + std::string(word) : std::string(word);
            if (Fits(candidate)) {
                line = std::move(candidate);
                begun = true;
            } else {
                if (!line.empty())
                    lines_.push_back(std::move(line));
                line = SplitLongWord(word);
                begun = !line.empty();
            }
            pos = wordEnd + 1;
        }
        lines_.push_back(std::move(line));
    }

    // Emits full lines of a word wider than the line and returns the line it has begun.
    std::string SplitLongWord(std::string_view word) {
        std::string line;
        std::size_t i = 0;
        while (i < word.size()) {
            std::size_t start = i;
            Utf8::DecodeNext(word, i);
            std::string_view character = word.substr(start, i - start);
            std::string candidate = line + std::string(character);
            if (!line.empty() && !Fits(candidate)) {
                lines_.push_back(std::move(line));
                line = std::string(character);
            } else {
                line = std::move(candidate);
            }
        }
        return line;
    }

    const Font& font_;
    int size_;
    float width_;
    bool wrap_;
    std::vector<std::string> lines_;
};

float LineStep(const TextSettings& settings, const Font& font, int size) {
    return font.LineSkip(size) * settings.lineSpacing;
}

float BlockHeight(const TextSettings& settings, const Font& font, int size, std::size_t lines) {
    if (lines == 0)
        return 0;
    return (lines - 1) * LineStep(settings, font, size) + font.Height(size);
}

bool Wraps(const TextSettings& settings) {
    return settings.horizontalOverflow == HorizontalWrapMode::Wrap;
}

bool FitsAt(const TextSettings& settings, std::string_view text, int size) {
    LineBreaker breaker(*settings.font, size, settings.width, Wraps(settings));
    std::vector<std::string> lines = breaker.Break(text);
    if (BlockHeight(settings, *settings.font, size, lines.size()) > settings.height)
        return false;
    // A single character wider than the rectangle cannot be wrapped away.
    return std::all_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return settings.font->TextWidth(line, size) <= settings.width;
    });
}

int BestFitSize(const TextSettings& settings, std::string_view text) {
    int low = std::max(1, settings.bestFitMinSize);
    int high = std::max(low, settings.bestFitMaxSize);
    if (!FitsAt(settings, text, low))
        return low;
    while (low < high) {
        int mid = low + (high - low + 1) / 2;
        if (FitsAt(settings, text, mid)) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return low;
}

}  // namespace

TextLayoutResult TextLayout::Build(const TextSettings& settings, std::string_view text) {
    TextLayoutResult result;
    if (!settings.font || text.empty())
        return result;
    const Font& font = *settings.font;
    bool bestFit = settings.bestFit;
    int size = bestFit ? BestFitSize(settings, text) : settings.fontSize;
    bool truncate = bestFit || settings.verticalOverflow == VerticalWrapMode::Truncate;

    LineBreaker breaker(font, size, settings.width, Wraps(settings));
    std::vector<std::string> lines = breaker.Break(text);
    float step = LineStep(settings, font, size);
    float height = font.Height(size);
    if (truncate) {
        std::size_t fitting = 0;
        while (fitting < lines.size() && fitting * step + height <= settings.height)
            ++fitting;
        lines.resize(fitting);
    }
    result.fontSize = size;
    result.lineHeight = height;
    float blockTop = (settings.height - BlockHeight(settings, font, size, lines.size())) *
                     AnchorVertical(settings.alignment);
    float horizontal = AnchorHorizontal(settings.alignment);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TextLine line;
        line.width = static_cast<float>(font.TextWidth(lines[i], size));
        line.x = (settings.width - line.width) * horizontal;
        line.top = blockTop + i * step;
        line.text = std::move(lines[i]);
        result.lines.push_back(std::move(line));
    }
    return result;
}

float TextLayout::PreferredWidth(const TextSettings& settings, std::string_view text) {
    if (!settings.font)
        return 0;
    LineBreaker breaker(*settings.font, settings.fontSize, 0, false);
    float widest = 0;
    for (const std::string& line : breaker.Break(text)) {
        widest = std::max(widest, static_cast<float>(settings.font->TextWidth(line, settings.fontSize)));
    }
    return widest;
}

float TextLayout::PreferredHeight(const TextSettings& settings, std::string_view text) {
    if (!settings.font || text.empty())
        return 0;
    LineBreaker breaker(*settings.font, settings.fontSize, settings.width, Wraps(settings));
    return BlockHeight(settings, *settings.font, settings.fontSize, breaker.Break(text).size());
}

}  // namespace Engine

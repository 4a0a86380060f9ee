/*
 * Expands a text pattern with numbered brace items into a finished string. FormatWith walks the
 * pattern once from left to right, copies plain characters and cuts out each item, which ParseItem
 * splits into index, alignment and format. The chosen FormatArg then renders itself through Text,
 * and the result is padded to the alignment. Item formats are views into the pattern, so nothing
 * is copied until an argument prints.
 */
#include "engine/base/Format.h"

#include <charconv>
#include <exception>

#include "engine/base/Log.h"

namespace Engine {

// The stored alternative selects the overload. Booleans and strings ignore the format; a Formatter
// may throw on one it does not know, and FormatWith catches that.
std::string FormatArg::Text(std::string_view format, const NumberCulture& culture) const {
    struct Visitor {
        std::string_view format;
        const NumberCulture& culture;
        std::string operator()(bool v) const { return NumberFormat::ToText(v); }
        std::string operator()(std::int64_t v) const { return NumberFormat::Format(v, format, culture); }
        std::string operator()(std::uint64_t v) const { return NumberFormat::Format(v, format, culture); }
        std::string operator()(float v) const { return NumberFormat::Format(v, format, culture); }
        std::string operator()(double v) const { return NumberFormat::Format(v, format, culture); }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const Formatter& f) const { return f(format); }
    };
    return std::visit(Visitor{format, culture}, value_);
}

namespace {

struct Item {
    std::size_t index = 0;
    int alignment = 0;
    std::string_view format;
};

// Only spaces are trimmed. The parse must use up the whole text, so "1x", "+1" and a value too big
// for long long all fail, while "-1" passes.
bool ParseNumber(std::string_view text, long long& out) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty())
        return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Parses the inside of "{...}".
bool ParseItem(std::string_view inside, Item& item) {
    // The colon is looked for before the comma, so commas in the format stay there: "1,-8:#,##0"
    // gives index 1, alignment -8 and format "#,##0".
    std::size_t colon = inside.find(':');
    std::string_view head = inside.substr(0, colon);
    if (colon != std::string_view::npos)
        item.format = inside.substr(colon + 1);
    std::size_t comma = head.find(',');
    long long index = 0;
    if (!ParseNumber(head.substr(0, comma), index) || index < 0)
        return false;
    item.index = static_cast<std::size_t>(index);
    if (comma != std::string_view::npos) {
        long long alignment = 0;
        // The range is checked before narrowing to int, and it also caps how much padding a
        // pattern can ask for.
        if (!ParseNumber(head.substr(comma + 1), alignment) || alignment > 100000 || alignment < -100000) {
            return false;
        }
        item.alignment = static_cast<int>(alignment);
    }
    return true;
}

}  // namespace

std::string FormatWith(const NumberCulture& culture, std::string_view pattern,
                       std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '}') {
            // A lone '}' and a doubled one both print a single brace.
            if (i + 1 < pattern.size() && pattern[i + 1] == '}')
                ++i;
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        std::size_t close = pattern.find('}', i);
        Item item;
        if (close == std::string_view::npos || !ParseItem(pattern.substr(i + 1, close - i - 1), item) ||
            item.index >= args.size()) {
            Log::Error("[Format] Bad format item in \"" + std::string(pattern) + "\"");
            // An unclosed brace keeps the rest of the pattern. Setting i to end - 1 lets the
            // loop's ++i land just past the item: in "a{9}b" with one argument, "{9}" is copied
            // and scanning resumes at 'b'.
            std::size_t end = close == std::string_view::npos ? pattern.size() : close + 1;
            out.append(pattern.substr(i, end - i));
            i = end - 1;
            continue;
        }
        std::string text;
        try {
            text = (args.begin() + item.index)->Text(item.format, culture);
        } catch (const std::exception& error) {
            // A format the value's own ToString does not know: keep the item, as with a bad index.
            Log::Error("[Format] " + std::string(error.what()) + " in \"" + std::string(pattern) + "\"");
            out.append(pattern.substr(i, close + 1 - i));
            i = close;
            continue;
        }
        // The width counts bytes and longer text is never cut. For "42", alignment 5 puts three
        // spaces in front and -5 puts them behind.
        std::size_t width = static_cast<std::size_t>(item.alignment < 0 ? -item.alignment : item.alignment);
        if (text.size() < width) {
            std::string padding(width - text.size(), ' ');
            text = item.alignment < 0 ? text + padding : padding + text;
        }
        out += text;
        i = close;
    }
    return out;
}

}  // namespace Engine

#include "scripts/level/ChapterFileName.h"

#include <charconv>

namespace Game {

namespace {

// Takes `prefix` and then a number of plain digits off the front of `text`.
bool TakeNumber(std::string_view& text, std::string_view prefix, std::int32_t& number) {
    if (!text.starts_with(prefix)) {
        return false;
    }
    text.remove_prefix(prefix.size());
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return false;
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc()) {
        return false;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

}  // namespace

std::optional<ChapterFileName> ChapterFileName::Parse(std::string_view resource) {
    if (std::size_t slash = resource.rfind('/'); slash != std::string_view::npos) {
        resource.remove_prefix(slash + 1);
    }
    ChapterFileName name;
    if (!TakeNumber(resource, "chapter_", name.chapterId) || !TakeNumber(resource, "_lv", name.firstLevel) ||
        !TakeNumber(resource, "-", name.lastLevel) || !resource.empty() || name.firstLevel > name.lastLevel) {
        return std::nullopt;
    }
    return name;
}

}  // namespace Game

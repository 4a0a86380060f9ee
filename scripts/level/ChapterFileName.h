#pragma once
// What a chapter file's name says of it: "chapter_{id}_lv{first}-{last}" gives the chapter's number
// and its smallest and largest level, so a chapter can be placed before its file is read.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Game {

struct ChapterFileName {
    std::int32_t chapterId = 0;
    std::int32_t firstLevel = 0;
    std::int32_t lastLevel = 0;

    // The facts in the last part of a resource path ("Levels/En/chapter_3_lv51-75"); none for a
    // name of any other form or with the first level above the last.
    static std::optional<ChapterFileName> Parse(std::string_view resource);

    bool operator==(const ChapterFileName&) const = default;
};

}  // namespace Game

// The facts a chapter file's name gives, and the names that give none.

#include "scripts/level/ChapterFileName.h"

#include <gtest/gtest.h>

#include <optional>

namespace Game {
namespace {

TEST(ChapterFileNameTest, NamesOfTheShippedFormGiveTheChapterAndItsLevels) {
    struct Case {
        const char* resource;
        std::optional<ChapterFileName> name;
    };
    const Case cases[] = {
        {"Levels/En/chapter_3_lv51-75", ChapterFileName{3, 51, 75}},
        {"chapter_1_lv1-25", ChapterFileName{1, 1, 25}},
        {"Levels/Ru/chapter_40_lv976-1000", ChapterFileName{40, 976, 1000}},
        {"Levels/En/chapter_16_lv61-5000", ChapterFileName{16, 61, 5000}},
        {"Levels/En/chapter_7_lv9-9", ChapterFileName{7, 9, 9}},
        // The plain names of hand-made chapters, and anything else, are read to be known.
        {"Levels/En/chapter_13", std::nullopt},
        {"Levels/En/chapter_3_lv75-51", std::nullopt},
        {"Levels/En/chapter_3_lv51-75x", std::nullopt},
        {"Levels/En/chapter_3_lv51-", std::nullopt},
        {"Levels/En/chapter_3_lv51_75", std::nullopt},
        {"Levels/En/chapter_+3_lv1-2", std::nullopt},
        {"Levels/En/chapter_3_lv-1-2", std::nullopt},
        {"Levels/En/chapter_99999999999_lv1-2", std::nullopt},
        {"Levels/En/chapter_3_lv1-99999999999", std::nullopt},
        {"Levels/En/Chapter_3_lv1-2", std::nullopt},
        {"Levels/En/chapter_3_lv1-2/", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChapterFileName::Parse(c.resource), c.name) << c.resource;
    }
}

}  // namespace
}  // namespace Game

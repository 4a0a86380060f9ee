#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "libs/json/JsonUtils.h"
#include "scripts/core/Cfg.h"
#include "tools/levels/GeneratorLanguage.h"
#include "tools/levels/LevelCheck.h"
#include "tools/levels/LevelPlanner.h"

namespace Game::Testing {
namespace {

using Tools::LoadLanguage;
using Tools::ReadAsset;

struct Language {
    const char* folder;
    const char* code;
};

class ShippedLevelsTest : public ::testing::TestWithParam<Language> {
protected:
    ~ShippedLevelsTest() override { Cfg::Reset(); }

    // The chapter files in order of their ids, each checked against its file name.
    std::vector<Scheme::ChapterData> LoadChapters() {
        std::vector<Scheme::ChapterData> chapters;
        const std::filesystem::path dir =
            std::filesystem::path(std::getenv("WC_ASSETS")) / "Levels" / GetParam().folder;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            auto chapter = VardixGames::Json::JsonUtils::FromJsonString<Scheme::ChapterData>(ReadAsset(
                std::string("Levels/") + GetParam().folder + "/" + entry.path().filename().string()));
            EXPECT_TRUE(chapter && chapter->levels && !chapter->levels->empty()) << entry.path();
            if (!chapter || !chapter->levels || chapter->levels->empty())
                continue;
            EXPECT_EQ(entry.path().filename().string(),
                      "chapter_" + std::to_string(chapter->chapterId) + "_lv" +
                          std::to_string(chapter->levels->front().level) + "-" +
                          std::to_string(chapter->levels->back().level) + ".json");
            chapters.push_back(*chapter);
        }
        std::sort(chapters.begin(), chapters.end(),
                  [](const auto& a, const auto& b) { return a.chapterId < b.chapterId; });
        return chapters;
    }
};

TEST_P(ShippedLevelsTest, EveryLevelIsNumberedInOrderAndPlaysOut) {
    LoadLanguage(GetParam().folder);
    const std::vector<Scheme::ChapterData> chapters = LoadChapters();
    ASSERT_GE(chapters.size(), 20u);
    EXPECT_EQ(Tools::LevelCheck::CheckNumbering(chapters), std::vector<std::string>{});
    EXPECT_GE(chapters.back().levels->back().level, 1000);
    const Tools::LevelPlanner planner(GetParam().code);
    for (const auto& chapter : chapters) {
        for (const auto& level : *chapter.levels) {
            // The files are what the tool writes, so the planned words fit them.
            EXPECT_EQ(level, planner.Plan(level.level)) << level.level;
            EXPECT_EQ(Tools::LevelCheck::Check(level, planner.PlannedWords(level.level), GetParam().code,
                                               level.level, 1),
                      std::vector<std::string>{});
        }
    }
}

TEST_P(ShippedLevelsTest, TutorialLevelsCarryTheirLetters) {
    LoadLanguage(GetParam().folder);
    const std::vector<Scheme::ChapterData> chapters = LoadChapters();
    ASSERT_FALSE(chapters.empty());
    const auto& levels = *chapters.front().levels;
    const bool ru = std::string(GetParam().code) == "ru";
    const auto letters = [&](std::size_t index) {
        std::u16string fixed;
        for (const auto& card : *levels[index].cards)
            if (!card.IsItRandomLetter())
                fixed.push_back(card.letter);
        return fixed;
    };
    EXPECT_EQ(letters(0), ru ? u"ЮГРИС" : u"DODAY");
    EXPECT_EQ(levels[0].GetRandomLettersCount(), 0);
    EXPECT_EQ(letters(1), ru ? u"ЕВ" : u"ET");
    EXPECT_EQ(letters(3), ru ? u"СЫ" : u"EG");
    EXPECT_EQ(letters(10), ru ? u"ОПРОС" : u"LIGHT");
    // The level-4 tutorial looks for its word among the level's words.
    EXPECT_NE(std::find(levels[3].words->begin(), levels[3].words->end(), ru ? "СЫН" : "EGG"),
              levels[3].words->end());
    // Level 11's letters lie in one stack, the first on top, so only it is open at the start; they
    // come after every random card, so the wild-card tutorial's search for the last card with each
    // letter finds them whatever the fill.
    const auto& stackLevel = *levels[10].cards;
    const auto firstFixed =
        std::find_if(stackLevel.begin(), stackLevel.end(),
                     [](const Scheme::CardData& card) { return !card.IsItRandomLetter(); });
    ASSERT_EQ(stackLevel.end() - firstFixed, 5);
    std::vector<std::int32_t> layers;
    for (auto card = firstFixed; card != stackLevel.end(); ++card) {
        EXPECT_FALSE(card->IsItRandomLetter());
        EXPECT_EQ(std::pair(card->x, card->y), std::pair(firstFixed->x, firstFixed->y));
        layers.push_back(card->z);
    }
    EXPECT_EQ(layers, (std::vector<std::int32_t>{4, 3, 2, 1, 0}));

    // Each special kind is on the field from its first level on.
    const auto codes = [&](std::size_t index) {
        std::string all;
        for (const auto& card : *levels[index].cards)
            all += card.special.value_or("") + " ";
        return all;
    };
    EXPECT_EQ(codes(14).find("k-1") != std::string::npos && codes(14).find("l-1") != std::string::npos, true);
    EXPECT_NE(codes(16).find("r-1"), std::string::npos);
    EXPECT_NE(codes(18).find("s "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedLevelsTest,
                         ::testing::Values(Language{"En", "en"}, Language{"Ru", "ru"}),
                         [](const auto& info) { return std::string(info.param.folder); });

}  // namespace
}  // namespace Game::Testing

// The levels manager over fixture chapter files, named plainly (read at the load) and named for
// their levels (read when first asked for): expansion by template chapters, the level and chapter
// lookups, what a short or missing chapter set does, a language change, level replacements that
// arrive after the load, and chapter files that are broken or disagree with their names.

#include "scripts/level/LevelsManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "libs/json/JsonDocument.h"
#include "libs/json/JsonError.h"
#include "libs/json/JsonValue.h"
#include "scripts/scheme/ChapterData.h"
#include "scripts/scheme/LevelData.h"
#include "tests/scripts/level/LevelsTest.h"
#include "tests/support/LogCapture.h"

namespace Game {
namespace {

using Scheme::ChapterData;
using Scheme::LevelData;
using TestSupport::LogCapture;

class LevelsManagerFixture : public LevelsTest {
protected:
    static LevelsManager& Manager() { return LevelsManager::Instance(); }

    static const ChapterData& ChapterById(std::int32_t id) {
        for (const ChapterData* chapter : Manager().Chapters()) {
            if (chapter->chapterId == id) {
                return *chapter;
            }
        }
        throw std::out_of_range("no chapter " + std::to_string(id));
    }

    // The fixture words of a chapter's levels, which name the template they were copied from.
    static std::vector<std::string> Words(const ChapterData& chapter) {
        std::vector<std::string> words;
        for (const LevelData& level : *chapter.levels) {
            words.push_back(level.words->front());
        }
        return words;
    }

    static std::vector<std::string> TemplateWords(std::initializer_list<std::int32_t> templates) {
        std::vector<std::string> words;
        for (std::int32_t id : templates) {
            for (int i = 0; i < 4; ++i) {
                words.push_back(std::to_string(id) + "." + std::to_string(i));
            }
        }
        return words;
    }

    static std::string WordOf(std::int32_t levelNumber) {
        std::optional<LevelData> level = Manager().GetLevel(levelNumber);
        return level ? level->words->front() : "none";
    }
};

class LevelsManagerTest : public LevelsManagerFixture, public ::testing::WithParamInterface<bool> {
protected:
    LevelsManagerTest() { namedChapterFiles = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(FileNames, LevelsManagerTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "NamedForTheirLevels" : "PlainNames";
                         });

TEST_P(LevelsManagerTest, GeneratedChaptersRepeatOneTemplateThenJoinTwoUpToLevel5000) {
    WriteChapters("En", 16, 4);
    Manager().Initialize();

    struct Repeat {
        std::int32_t chapter;
        std::int32_t templateChapter;
    };
    for (const Repeat& repeat : {Repeat{17, 11}, Repeat{18, 12}, Repeat{22, 16}, Repeat{23, 11}}) {
        EXPECT_EQ(Words(ChapterById(repeat.chapter)), TemplateWords({repeat.templateChapter}))
            << "chapter " << repeat.chapter;
    }

    // From level 3000 on, the pair by the new chapter's place in the cycle of six.
    const std::vector<std::vector<std::int32_t>> pairs{{11, 12}, {13, 14}, {13, 14},
                                                       {15, 16}, {15, 16}, {11, 12}};
    std::int32_t expectedLevel = 1;
    int pairedChapters = 0;
    for (const ChapterData* chapter : Manager().Chapters()) {
        for (const LevelData& level : *chapter->levels) {
            ASSERT_EQ(level.level, expectedLevel++) << "chapter " << chapter->chapterId;
        }
        if (chapter->levels->front().level > 3000) {
            const std::vector<std::int32_t>& pair = pairs[(chapter->chapterId - 11) % 6];
            ASSERT_EQ(Words(*chapter), TemplateWords({pair[0], pair[1]})) << "chapter " << chapter->chapterId;
            ++pairedChapters;
        }
    }
    EXPECT_EQ(expectedLevel - 1, 5000);
    EXPECT_EQ(pairedChapters, 250);
    EXPECT_EQ(ChapterById(751).levels->front().level, 3001);
}

TEST_P(LevelsManagerTest, NoChapterIsAddedWhenTheFilesReachLevel5000) {
    WriteChapters("En", 15, 4);
    WriteChapter("En", 16, {61, 62, 63, 5000});
    Manager().Initialize();

    EXPECT_EQ(Manager().Chapters().size(), 16U);
    LogCapture log;
    EXPECT_FALSE(Manager().GetLevel(4999));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Level 4999 not found"));
}

TEST_P(LevelsManagerTest, TheCustomLevel22StandsInOnlyWhileLevel22IsTheCurrentOne) {
    WriteChapters("En", 16, 4);
    WriteAsset("Levels/Custom/En/custom_22.json", LevelJson(22, "custom 22"));
    WriteAsset("Levels/Custom/En/custom_23.json", LevelJson(23, "custom 23"));
    Manager().Initialize();

    struct Case {
        std::int32_t current;
        std::int32_t asked;
        const char* word;
    };
    for (const Case& c :
         {Case{22, 22, "custom 22"}, Case{23, 22, "6.1"}, Case{21, 22, "6.1"}, Case{23, 23, "6.2"}}) {
        SetCurrentLevel(c.current);
        EXPECT_EQ(WordOf(c.asked), c.word) << "level " << c.asked << " at current level " << c.current;
    }
    EXPECT_EQ(Manager().CustomLevels().size(), 2U);
}

TEST_P(LevelsManagerTest, LevelsBeyondTheChaptersStepThroughTheTemplateLevelsAndWrap) {
    WriteChapters("En", 16, 4);
    Manager().Initialize();

    struct Case {
        std::int32_t asked;
        const char* word;
    };
    for (const Case& c : {Case{5001, "11.0"}, Case{5002, "11.1"}, Case{5024, "16.3"}, Case{5025, "11.0"}}) {
        std::optional<LevelData> level = Manager().GetLevel(c.asked);
        ASSERT_TRUE(level) << c.asked;
        EXPECT_EQ(level->level, c.asked);
        EXPECT_EQ(level->words->front(), c.word) << c.asked;
    }
    // The copy is numbered; the template level keeps its own number.
    EXPECT_EQ(ChapterById(11).levels->front().level, 41);
}

TEST_P(LevelsManagerTest, NumbersAbove5000InTheLastGeneratedChapterComeFromIt) {
    WriteChapters("En", 16, 3);
    Manager().Initialize();

    const ChapterData& last = *Manager().Chapters().back();
    ASSERT_EQ(last.levels->back().level, 5004);
    EXPECT_EQ(WordOf(5004), last.levels->back().words->front());
    // The reuse pool still counts from 5001: 5005 is its fifth level.
    EXPECT_EQ(WordOf(5005), "12.1");
}

TEST_P(LevelsManagerTest, ChapterLookupsFollowTheCurrentLevel) {
    WriteChapters("En", 16, 4);
    Manager().Initialize();
    const ChapterData& first = *Manager().Chapters().front();

    EXPECT_EQ(&Manager().GetCurrentChapter(), &first);
    EXPECT_EQ(&Manager().GetPreviousChapter(), &first);
    EXPECT_FALSE(Manager().IsItEndlessChaptersState());

    SetCurrentLevel(10);
    EXPECT_EQ(Manager().GetCurrentChapter().chapterId, 3);
    EXPECT_EQ(Manager().GetPreviousChapter().chapterId, 2);
    EXPECT_TRUE(Manager().IsChapterAvailable(ChapterById(3)));
    EXPECT_FALSE(Manager().IsChapterAvailable(ChapterById(4)));

    SetCurrentLevel(5001);
    const ChapterData& virtualChapter = Manager().GetVirtualExtraChapter();
    const ChapterData& last = *Manager().Chapters().back();
    EXPECT_EQ(&Manager().GetCurrentChapter(), &virtualChapter);
    EXPECT_EQ(virtualChapter.chapterId, last.chapterId + 1);
    EXPECT_EQ(virtualChapter.levels, last.levels);
    EXPECT_EQ(&Manager().GetPreviousChapter(), &last);
    EXPECT_EQ(&Manager().GetChapter(*Manager().GetLevel(5001)), &virtualChapter);
    EXPECT_TRUE(Manager().IsItEndlessChaptersState());
}

TEST_P(LevelsManagerTest, ChapterNamesPicturesAndCompletion) {
    WriteChapter("En", 2, {8, 5, 6, 7});
    WriteChapter("En", 3, {9});
    Manager().Initialize();
    const ChapterData& second = ChapterById(2);
    const ChapterData& third = ChapterById(3);

    EXPECT_EQ(second.GetBackgroundSpritePath(), "UI/Adventure/ChaptersSprite/chapter_2_en");
    EXPECT_EQ(third.GetBackgroundSpritePath(), "UI/Adventure/ChaptersSprite/chapter_3");
    Profile::settings->data->language = "ru";
    EXPECT_EQ(second.GetBackgroundSpritePath(), "UI/Adventure/ChaptersSprite/chapter_2_ru");
    EXPECT_EQ(third.GetBackgroundSpritePath(), "UI/Adventure/ChaptersSprite/chapter_3");
    EXPECT_EQ(second.GetLevelsRange(), "5 - 8");
    EXPECT_EQ(second.GetLocationNameKey(), "#chapter_2");

    for (std::int32_t level : {5, 6, 7, 8}) {
        Profile::levels->AddLevelStars(level, 3);
    }
    EXPECT_TRUE(second.IsChapterFullComplete());
    EXPECT_FLOAT_EQ(Manager().GetChapterProgress(second), 1.0F);
    Profile::levels->AddLevelStars(6, 2);
    EXPECT_FALSE(second.IsChapterFullComplete());
    EXPECT_FLOAT_EQ(Manager().GetChapterProgress(second), 11.0F / 12.0F);
}

TEST_P(LevelsManagerTest, ShortChapterSetsExpandWithTheTemplatesThereAreAndLogOnce) {
    struct Case {
        const char* name;
        std::int32_t chapters;
        std::int32_t emptyChapter;  // 0 for none
        const char* missing;
        std::int32_t loadedLevels;
    };
    const Case cases[] = {
        {"twelve chapters", 12, 0, "13 (no chapter)", 48},
        {"a template without levels", 16, 13, "13 (chapter 13 has no levels)", 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(testFolder.Path() / "assets" / "Levels");
        WriteChapters("En", c.chapters, 4);
        if (c.emptyChapter) {
            WriteChapter("En", c.emptyChapter, {});
        }
        LogCapture log;
        Manager().Initialize();

        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "en")) << log.Lines().front().text;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.missing)) << log.Lines().front().text;
        std::int32_t playable = 0;
        for (std::int32_t level = 1; level <= 5000; ++level) {
            playable += Manager().GetLevel(level) ? 1 : 0;
        }
        EXPECT_GE(playable, c.loadedLevels);
        EXPECT_EQ(Manager().Chapters().back()->levels->back().level >= 5000, true);
        EXPECT_TRUE(Manager().GetLevel(5001));
    }
}

TEST_P(LevelsManagerTest, WithoutChaptersTheCurrentChapterIsAnEmptyChapterOne) {
    LogCapture log;
    Manager().Initialize();

    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Levels/En/"));
    EXPECT_TRUE(Manager().Chapters().empty());
    EXPECT_FALSE(Manager().GetLevel(1));
    EXPECT_FALSE(Manager().GetLevel(5001));
    const ChapterData& current = Manager().GetCurrentChapter();
    EXPECT_EQ(current.chapterId, 1);
    EXPECT_FALSE(current.levels);
    EXPECT_EQ(&current, &Manager().GetVirtualExtraChapter());
    EXPECT_EQ(&Manager().GetPreviousChapter(), &current);
    EXPECT_TRUE(Manager().IsItEndlessChaptersState());
}

TEST_P(LevelsManagerTest, ALanguageChangeBringsItsChaptersAndANewVirtualChapter) {
    CopyShippedConfiguration();
    WriteChapters("En", 16, 4);
    WriteChapters("Ru", 16, 5);
    Manager().Initialize();
    // The last generated chapters join two templates.
    ASSERT_EQ(Manager().GetVirtualExtraChapter().levels->size(), 8U);

    Profile::settings->ChangeLanguage("ru");

    EXPECT_EQ(Manager().Chapters().front()->levels->size(), 5U);
    EXPECT_EQ(Manager().GetVirtualExtraChapter().levels->size(), 10U);
    const ChapterData& last = *Manager().Chapters().back();
    const ChapterData& virtualChapter = Manager().GetVirtualExtraChapter();
    EXPECT_EQ(virtualChapter.chapterId, last.chapterId + 1);
    EXPECT_EQ(virtualChapter.levels, last.levels);
}

TEST_P(LevelsManagerTest, TheIndexAnswersAsTheWalkThroughTheChapters) {
    WriteChapters("En", 16, 4);
    // A second level 5 in a later chapter: the first one wins.
    WriteChapter("En", 3, {9, 10, 5, 11, 12});
    Manager().Initialize();
    LogCapture log;

    for (std::int32_t number = 0; number <= 5100; ++number) {
        const LevelData* walked = nullptr;
        const ChapterData* holder = nullptr;
        for (const ChapterData* chapter : Manager().Chapters()) {
            if ((walked = chapter->GetLevel(number))) {
                holder = chapter;
                break;
            }
        }
        std::optional<LevelData> level = Manager().GetLevel(number);
        if (walked) {
            ASSERT_EQ(level, *walked) << number;
            ASSERT_EQ(&Manager().GetChapter(*level), holder) << number;
        } else {
            ASSERT_EQ(level.has_value(), number > 5000) << number;
        }
    }
    EXPECT_EQ(WordOf(5), "2.0");
}

TEST_P(LevelsManagerTest, AReplacementLoadedAfterTheChaptersIsTheLevelPlayed) {
    CopyShippedConfiguration();
    WriteAsset("Configs/replacements.json",
               R"({"levelsRu":{},"levelsEn":{"7":)" + LevelJson(7, "replaced") + R"(},"version":1})");
    WriteChapters("En", 16, 4);
    Manager().Initialize();
    ASSERT_EQ(WordOf(7), "2.2");

    Cfg::Init(false);
    EXPECT_EQ(WordOf(7), "replaced");
    EXPECT_EQ(ChapterById(2).levels->at(2).words->front(), "replaced");

    // A reload puts the replacement in again.
    Manager().Initialize();
    EXPECT_EQ(WordOf(7), "replaced");
}

// Chapter files named for their levels, as shipped: each is read when first asked for.
class NamedChapterFilesTest : public LevelsManagerFixture {
protected:
    NamedChapterFilesTest() { namedChapterFiles = true; }

    // 40 chapters of 4 levels, chapter `id` replaced by `body` under its own name.
    std::string WriteChaptersWith(std::int32_t id, const std::string& body) {
        std::filesystem::remove_all(testFolder.Path() / "assets" / "Levels");
        WriteChapters("En", 40, 4);
        const std::string path = ChapterPath("En", id, {4 * id - 3, 4 * id});
        WriteAsset(path, body);
        return path.substr(0, path.size() - std::string(".json").size());
    }

    static std::string ChapterJson(std::int32_t id, const std::vector<std::int32_t>& levels) {
        std::string json = R"({"chapterId":)" + std::to_string(id) + R"(,"levels":[)";
        for (std::size_t i = 0; i < levels.size(); ++i)
            json += (i ? "," : "") + LevelJson(levels[i], "odd." + std::to_string(i));
        return json + "]}";
    }
};

TEST_F(NamedChapterFilesTest, ABrokenChapterFileRaisesWhenFirstReadAndTheLogNamesIt) {
    CopyShippedConfiguration();
    struct Case {
        const char* name;
        std::int32_t broken;
        // The load itself reads the reuse templates (places 11 to 16) and the last chapter.
        bool readByTheLoad;
    };
    for (const Case& c : {Case{"a plain chapter", 20, false}, Case{"a template", 13, true},
                          Case{"the last chapter", 40, true}}) {
        SCOPED_TRACE(c.name);
        const std::string resource = WriteChaptersWith(c.broken, R"({"chapterId":1,"levels":[{"level":)");
        LogCapture log;
        if (c.readByTheLoad) {
            EXPECT_THROW(Manager().Initialize(), VardixGames::Json::JsonError);
        } else {
            ASSERT_NO_THROW(Manager().Initialize());
            // The start-up's own asks: the first level and chapter, the configuration without
            // replacements.
            EXPECT_EQ(WordOf(1), "1.0");
            EXPECT_EQ(Manager().GetCurrentChapter().chapterId, 1);
            EXPECT_FALSE(Manager().IsItEndlessChaptersState());
            EXPECT_NO_THROW(Cfg::Init(false));
            EXPECT_EQ(WordOf(161), "11.0");
            EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);

            EXPECT_THROW(Manager().GetLevel(4 * c.broken - 1), VardixGames::Json::JsonError);
            EXPECT_THROW(Manager().Chapters(), VardixGames::Json::JsonError);
        }
        EXPECT_TRUE(
            log.Contains(Engine::LogLevel::Error, "The chapter file " + resource + " cannot be read"));
    }
}

TEST_F(NamedChapterFilesTest, AChapterFileThatDisagreesWithItsNameIsLoggedOnceAndServesWhatItHolds) {
    struct Case {
        const char* name;
        std::string body;
        const char* holds;
        const char* wordOf18;
    };
    const Case cases[] = {
        {"another chapter number", ChapterJson(6, {17, 18, 19, 20}), "holds chapter 6, levels 17 - 20",
         "odd.1"},
        {"fewer levels", ChapterJson(5, {17, 18, 19}), "holds chapter 5, levels 17 - 19", "odd.1"},
        {"other levels", ChapterJson(5, {21, 22}), "holds chapter 5, levels 21 - 22", "none"},
        {"no levels", ChapterJson(5, {}), "holds chapter 5 without levels", "none"},
        {"null", "null", "holds no chapter", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string resource = WriteChaptersWith(5, c.body);
        Manager().Initialize();
        LogCapture log;

        EXPECT_EQ(WordOf(18), c.wordOf18);
        EXPECT_EQ(WordOf(17) == "none", std::string(c.wordOf18) == "none");
        const std::string line = "The chapter file " + resource + " " + c.holds +
                                 ", not chapter 5, levels 17 - 20 as its name says";
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, line)) << line;
        // Reading every chapter reads this one no second time.
        Manager().Chapters();
        int mentions = 0;
        for (const LogCapture::Line& logged : log.Lines())
            mentions += logged.text.find(resource) != std::string::npos ? 1 : 0;
        EXPECT_EQ(mentions, 1);
    }
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

class ShippedChaptersTest : public LevelsManagerFixture {
protected:
    ShippedChaptersTest() {
        CopyShippedConfiguration();
        const std::filesystem::path shipped = std::getenv("WC_ASSETS");
        std::filesystem::copy(shipped / "Levels", testFolder.Path() / "assets" / "Levels",
                              std::filesystem::copy_options::recursive);
    }
};

TEST_F(ShippedChaptersTest, TheFirstThousandLevelsComeFromTheFilesInBothLanguages) {
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        Profile::settings->data->language = language;
        Manager().Initialize();
        for (std::int32_t number = 1; number <= 1000; ++number) {
            const std::optional<LevelData> level = Manager().GetLevel(number);
            ASSERT_TRUE(level) << number;
            ASSERT_EQ(level->level, number);
            // Chapters of 25 levels from id 1: no template chapter stands in for a file level.
            ASSERT_EQ(Manager().GetChapter(*level).chapterId, (number - 1) / 25 + 1) << number;
            ASSERT_GT(level->cards->size(), 0u) << number;
        }
    }
}

TEST_F(ShippedChaptersTest, EveryChapterFileHoldsWhatItsNameSays) {
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        Profile::settings->data->language = language;
        Manager().Initialize();
        LogCapture log;
        EXPECT_GE(Manager().Chapters().size(), 40u);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << log.Lines().front().text;
    }
}

TEST_F(ShippedChaptersTest, EveryChapterTheExpansionReachesHasANameInBothLanguages) {
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        Profile::settings->data->language = language;
        Manager().Initialize();
        std::vector<std::string> keys;
        for (const ChapterData* chapter : Manager().Chapters())
            keys.push_back(chapter->GetLocationNameKey());
        keys.push_back(Manager().GetVirtualExtraChapter().GetLocationNameKey());
        EXPECT_GE(keys.size(), 100u);
        for (const char* table : {"Lang/en.json", "Lang/ru.json"}) {
            std::ifstream file(testFolder.Path() / "assets" / table);
            const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            const auto document = VardixGames::Json::JsonDocument::Parse(text);
            std::set<std::string> names;
            document.Root().ForEachMember([&](std::string_view key, const auto&) { names.emplace(key); });
            for (const std::string& key : keys)
                EXPECT_TRUE(names.count(key)) << key << " in " << table;
        }
    }
}

}  // namespace
}  // namespace Game

// The chapter writer on a copy of the shipped level assets: which file an edited level goes into,
// what else stays untouched, a new chapter's number and name, the shipped files rewritten byte for
// byte, and the saves refused with every file left as it was.

#include "scripts/level/leveleditor/ChapterWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/os/Files.h"
#include "engine/res/Resources.h"
#include "libs/json/JsonUtils.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/scheme/ChapterData.h"
#include "scripts/scheme/LevelData.h"
#include "tests/support/ActingAsNobody.h"
#include "tests/support/FreshGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFolder.h"
#include "tests/support/frame/FrameDriver.h"

namespace Game {
namespace {

namespace fs = std::filesystem;
using Scheme::ChapterData;
using Scheme::LevelData;
using VardixGames::Json::JsonUtils;

class ChapterWriterTest : public ::testing::Test {
protected:
    ChapterWriterTest() {
        CopyShippedLevels();
        Engine::Resources::SetAssetsRoot(Assets());
    }
    ~ChapterWriterTest() override { TestSupport::FreshGame::Reset(); }

    fs::path Assets() const { return folder.Path() / "assets"; }
    // The shipped chapter folders, in place of any earlier copy.
    void CopyShippedLevels() const {
        const char* shipped = std::getenv("WC_ASSETS");
        fs::remove_all(Assets() / "Levels");
        fs::create_directories(Assets());
        fs::copy(fs::path(shipped ? shipped : "assets") / "Levels", Assets() / "Levels",
                 fs::copy_options::recursive);
    }
    fs::path ChapterFile(const std::string& languageFolder, const std::string& name) const {
        return Assets() / "Levels" / languageFolder / name;
    }

    static ChapterData Parse(const std::string& text) {
        return *JsonUtils::FromJsonString<ChapterData>(text);
    }
    ChapterData ReadChapter(const std::string& languageFolder, const std::string& name) const {
        return Parse(*Engine::Files::Read(ChapterFile(languageFolder, name)));
    }

    // Replaces the shipped chapter 1 by one of its first 20 levels, named for them.
    void ShortenChapterOne(const std::string& languageFolder) const {
        ChapterData chapter = ReadChapter(languageFolder, "chapter_1_lv1-25.json");
        chapter.levels->resize(20);
        fs::remove(ChapterFile(languageFolder, "chapter_1_lv1-25.json"));
        ASSERT_TRUE(Engine::Files::WriteAtomic(ChapterFile(languageFolder, "chapter_1_lv1-20.json"),
                                               JsonUtils::GetJsonStringPretty(chapter)));
    }

    // Every entry under the test's folder: a file's bytes, a link's target.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> entries;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            const std::string name = fs::relative(entry.path(), folder.Path()).string();
            if (entry.is_symlink()) {
                entries[name] = "-> " + fs::read_symlink(entry.path()).string();
            } else if (entry.is_regular_file()) {
                entries[name] = *Engine::Files::Read(entry.path());
            }
        }
        return entries;
    }

    // What changed between two snapshots: the names of entries added, removed or rewritten.
    static std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                            const std::map<std::string, std::string>& after) {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : after) {
            auto old = before.find(name);
            if (old == before.end() || old->second != bytes) {
                names.push_back(name);
            }
        }
        for (const auto& [name, bytes] : before) {
            if (!after.contains(name)) {
                names.push_back(name);
            }
        }
        return names;
    }

    TestSupport::FrameDriver driver;
    TestSupport::TestFolder folder;
};

struct Language {
    const char* code;
    const char* folder;
};

void PrintTo(const Language& language, std::ostream* out) {
    *out << language.code;
}

class ChapterWriterLanguageTest : public ChapterWriterTest, public ::testing::WithParamInterface<Language> {};

INSTANTIATE_TEST_SUITE_P(Languages, ChapterWriterLanguageTest,
                         ::testing::Values(Language{"ru", "Ru"}, Language{"en", "En"}),
                         [](const ::testing::TestParamInfo<Language>& info) { return info.param.folder; });

// Level 7 of chapter 1 (levels 1-20) with a card moved and a lock added: only that chapter's file
// changes, the other levels stay as they were, and the other language's folder is left alone.
TEST_P(ChapterWriterLanguageTest, AnEditedLevelRewritesOnlyItsChapterFile) {
    ShortenChapterOne(GetParam().folder);
    const auto before = Snapshot();
    ChapterData expected = ReadChapter(GetParam().folder, "chapter_1_lv1-20.json");
    LevelData& edited = *expected.GetLevel(7);
    edited.cards->front().x += 1;
    edited.cards->back().special = "l-1";

    const ChapterWriter::Result result = ChapterWriter(GetParam().code).Save(edited);

    EXPECT_TRUE(result.Saved()) << result.error;
    EXPECT_EQ(result.fileName, "chapter_1_lv1-20.json");
    const std::string file = "assets/Levels/" + std::string(GetParam().folder) + "/chapter_1_lv1-20.json";
    const auto after = Snapshot();
    EXPECT_EQ(Changed(before, after), std::vector<std::string>{file});
    EXPECT_EQ(Parse(after.at(file)), expected);
    EXPECT_EQ(after.at(file), JsonUtils::GetJsonStringPretty(expected));
}

// Each shipped chapter's name is the one its levels give and its text the writer's form of it, so
// saving a level unchanged gives back the very bytes it was shipped with (tried on the first, a
// middle and the last chapter): a save shows only what the designer changed.
TEST_P(ChapterWriterLanguageTest, EveryShippedChapterSavedUnchangedKeepsItsNameAndItsBytes) {
    const auto before = Snapshot();
    const ChapterWriter writer(GetParam().code);
    std::map<std::int32_t, ChapterData> chapters;
    for (const auto& entry : fs::directory_iterator(writer.Folder())) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const std::string bytes = *Engine::Files::Read(entry.path());
        const ChapterData chapter = Parse(bytes);
        EXPECT_EQ(ChapterWriter::FileName(chapter.chapterId, chapter.levels->front().level,
                                          chapter.levels->back().level),
                  name);
        EXPECT_EQ(JsonUtils::GetJsonStringPretty(chapter), bytes);
        chapters[chapter.chapterId] = chapter;
    }
    ASSERT_GT(chapters.size(), 2U);
    for (const ChapterData* chapter :
         {&chapters.begin()->second, &std::next(chapters.begin(), chapters.size() / 2)->second,
          &chapters.rbegin()->second}) {
        const ChapterWriter::Result result = writer.Save((*chapter->levels)[chapter->levels->size() / 2]);
        EXPECT_EQ(result.fileName, ChapterWriter::FileName(chapter->chapterId, chapter->levels->front().level,
                                                           chapter->levels->back().level));
    }
    EXPECT_EQ(Changed(before, Snapshot()), std::vector<std::string>{});
}

// Level 1500 lies in the chapters the levels manager makes from templates past the files, which
// end at level 1000. With chapter 5's file gone there are 39 files and the largest id is 40: the
// level starts chapter 41, named for the level and fifty more, and nothing else is written.
// Saved again, it goes back into the same file.
TEST_F(ChapterWriterTest, ALevelNoChapterFileHoldsStartsAChapterAfterTheLargestId) {
    fs::remove(ChapterFile("Ru", "chapter_5_lv101-125.json"));
    const auto before = Snapshot();
    LevelData level = ReadChapter("Ru", "chapter_2_lv26-50.json").levels->front();
    level.level = 1500;
    const ChapterWriter writer("ru");

    const ChapterWriter::Result first = writer.Save(level);
    level.cards->front().letter = u'Ж';
    const ChapterWriter::Result second = writer.Save(level);

    EXPECT_EQ(first.fileName, "chapter_41_lv1500-1550.json");
    EXPECT_EQ(second.fileName, "chapter_41_lv1500-1550.json");
    const auto after = Snapshot();
    EXPECT_EQ(Changed(before, after),
              std::vector<std::string>{"assets/Levels/Ru/chapter_41_lv1500-1550.json"});
    ChapterData expected;
    expected.chapterId = 41;
    expected.levels.emplace().push_back(level);
    EXPECT_EQ(Parse(after.at("assets/Levels/Ru/chapter_41_lv1500-1550.json")), expected);
}

// The levels manager holds its chapters with level replacements put in; a save takes the other
// levels from the file, so a replaced level 8 never reaches it.
TEST_F(ChapterWriterTest, OtherLevelsComeFromTheFileNotFromTheLevelsManager) {
    LevelsManager& levels = LevelsManager::Instance();
    levels.LoadChapters("ru");
    levels.EditableChapters().front().GetLevel(8)->words = std::vector<std::string>{"ЗАМЕНА"};
    const ChapterData shipped = ReadChapter("Ru", "chapter_1_lv1-25.json");

    EXPECT_TRUE(ChapterWriter("ru").Save(*levels.Chapters().front()->GetLevel(7)).Saved());

    EXPECT_EQ(ReadChapter("Ru", "chapter_1_lv1-25.json"), shipped);
}

// The editor opens on an empty level 0: no level without a number from 1 and a card is saved.
TEST_F(ChapterWriterTest, ALevelWithoutANumberFromOneOrWithoutCardsIsRefused) {
    const LevelData shipped = ReadChapter("Ru", "chapter_1_lv1-25.json").levels->front();
    LevelData empty;
    LevelData noCards = shipped;
    noCards.cards->clear();
    LevelData numberedZero = shipped;
    numberedZero.level = 0;
    LevelData negative = shipped;
    negative.level = -3;
    const auto before = Snapshot();
    for (const LevelData& level : {empty, noCards, numberedZero, negative}) {
        SCOPED_TRACE(level.level);
        const ChapterWriter::Result result = ChapterWriter("ru").Save(level);
        EXPECT_EQ(result.error, "[LevelConfigPanel] Can't save level " + std::to_string(level.level) +
                                    ": a chapter level needs a number from 1 and at least one card");
    }
    EXPECT_EQ(Changed(before, Snapshot()), std::vector<std::string>{});
}

// A save that cannot land where it belongs writes nothing anywhere and says why, in the log too.
TEST_F(ChapterWriterTest, ASaveThatCannotLandInTheChapterFolderWritesNothing) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::int32_t level;
        bool asNobody;
        std::string error;
    };
    const std::string pathError = ChapterWriter::PathError;
    const Case cases[] = {
        {"chapter 1's file links to the other language's",
         [this] {
             fs::remove(ChapterFile("Ru", "chapter_1_lv1-25.json"));
             fs::create_symlink("../En/chapter_1_lv1-25.json", ChapterFile("Ru", "chapter_1_lv1-25.json"));
         },
         7, false, pathError},
        {"the new chapter's name links out of the assets",
         [this] {
             std::ofstream(folder.Path() / "outside.json") << "kept";
             fs::create_symlink(folder.Path() / "outside.json",
                                ChapterFile("Ru", "chapter_41_lv1500-1550.json"));
         },
         1500, false, pathError},
        {"the language has no chapter folder", [this] { fs::remove_all(Assets() / "Levels" / "Ru"); }, 7,
         false, pathError},
        {"the chapter folder is read-only",
         [this] {
             fs::permissions(Assets() / "Levels" / "Ru", fs::perms::owner_read | fs::perms::owner_exec |
                                                             fs::perms::group_read | fs::perms::group_exec |
                                                             fs::perms::others_read | fs::perms::others_exec);
         },
         7, true, "[LevelConfigPanel] Can't write the chapter file chapter_1_lv1-25.json"},
        {"another chapter file is broken",
         [this] { std::ofstream(ChapterFile("Ru", "chapter_3_lv51-75.json")) << "{"; }, 7, false,
         "[LevelConfigPanel] Can't read the chapter file Levels/Ru/chapter_3_lv51-75: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(folder.Path() / "outside.json");
        CopyShippedLevels();
        c.setUp();
        const auto before = Snapshot();
        LevelData level = ReadChapter("En", "chapter_1_lv1-25.json").levels->front();
        level.level = c.level;
        TestSupport::LogCapture log;

        ChapterWriter::Result result;
        {
            std::optional<TestSupport::ActingAsNobody> nobody;
            if (c.asNobody) {
                nobody.emplace();
            }
            result = ChapterWriter("ru").Save(level);
        }

        EXPECT_FALSE(result.Saved());
        EXPECT_TRUE(result.error.starts_with(c.error)) << result.error;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.error));
        EXPECT_EQ(Changed(before, Snapshot()), std::vector<std::string>{});
        fs::permissions(Assets() / "Levels", fs::perms::all, fs::perm_options::add);
        if (fs::exists(Assets() / "Levels" / "Ru")) {
            fs::permissions(Assets() / "Levels" / "Ru", fs::perms::all, fs::perm_options::add);
        }
    }
}

}  // namespace
}  // namespace Game

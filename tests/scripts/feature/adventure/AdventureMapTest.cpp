// The adventure map: the shipped chapters and the endless ones after them, the cards' looks by
// reach and stars, and a card's tap into the chapter and back.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangText.h"
#include "tests/scripts/feature/adventure/AdventureFixture.h"

namespace Game::Feature::Adventure {
namespace {

// Checks how many chapters the map offers at a given current level, what a card shows, and where a
// tap on it leads. The counting tests ask GetChaptersToShow directly and never open the map; the
// card tests set the level, and stars where needed, before opening it and then read the cards off
// its list. Numbers rest on the fixture's ten chapters of 150 levels, so chapter 2 is 151 to 300
// and endless chapters begin at 1501. One test swaps in the shipped levels instead.
class AdventureMapTest : public AdventureFixture {};

TEST_F(AdventureMapTest, PastTheLastLevelEndlessChaptersOfAHundredLevelsFollow) {
    struct Case {
        std::int32_t current;
        std::int32_t endless;
    };
    // Every begun hundred past level 1500 adds a chapter: 1600 is 100 past and gives 1, 1601 gives
    // 2, and 1750 is 250 past, rounded up to 3.
    const Case cases[] = {{1, 0}, {1500, 0}, {1501, 1}, {1600, 1}, {1601, 2}, {1750, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        SetCurrentLevel(c.current);
        EXPECT_EQ(ChaptersToShow::EndlessChapterCount(c.current, 1500), c.endless);
        // This call takes no level, so it depends on the current level set above, while
        // EndlessChapterCount is given both numbers.
        const ChaptersToShow shown = AdventurePanel::GetChaptersToShow();
        // The counts are fatal assertions because the loops below index chapters by them.
        ASSERT_EQ(shown.Count(), static_cast<std::size_t>(Chapters + c.endless));
        ASSERT_EQ(shown.EndlessCount(), static_cast<std::size_t>(c.endless));
        for (std::size_t i = 0; i < static_cast<std::size_t>(Chapters); ++i)
            EXPECT_EQ(shown.Chapter(i).chapterId, static_cast<std::int32_t>(i + 1));
        // Every endless chapter carries the id after the last shipped one.
        for (std::size_t i = Chapters; i < shown.Count(); ++i)
            EXPECT_EQ(shown.Chapter(i).chapterId, Chapters + 1);
        // Comparing addresses shows that an entry refers to the very chapter that Chapter(i)
        // returns, not to a copy of it.
        const std::vector<ChaptersToShow::Entry> entries = shown.Entries();
        ASSERT_EQ(entries.size(), shown.Count());
        if (!entries.empty()) {
            EXPECT_EQ(&entries.back().Chapter(), &shown.Chapter(shown.Count() - 1));
        }
    }
}

TEST_F(AdventureMapTest, EndlessChaptersTakeTheirLevelsFromTheLevelsManager) {
    // The shipped chapters, which extend to level 5000 and reuse their levels beyond it.
    std::filesystem::remove_all(testFolder.Path() / "assets" / "Levels");
    // The parent folder has to exist first, because copying a directory creates only the last
    // folder of the target path.
    std::filesystem::create_directories(testFolder.Path() / "assets" / "Levels");
    // WC_ASSETS names the assets folder; without it the path is "assets" under the working
    // directory.
    const char* shipped = std::getenv("WC_ASSETS");
    std::filesystem::copy(std::filesystem::path(shipped ? shipped : "assets") / "Levels" / "En",
                          testFolder.Path() / "assets" / "Levels" / "En");
    // The fixture's constructor has already read its own ten chapters, so the manager must load
    // again to see the copied files.
    LevelsManager::Instance().Initialize();
    // Level 5101 is 101 past 5000, so it is the first level of the second endless chapter.
    SetCurrentLevel(5101);
    const ChaptersToShow shown = AdventurePanel::GetChaptersToShow();
    ASSERT_EQ(shown.EndlessCount(), 2u);
    const std::size_t first = shown.Count() - 2;
    EXPECT_EQ(shown.Chapter(first).GetLevelsRange(), "5001 - 5100");
    EXPECT_EQ(shown.Chapter(first + 1).GetLevelsRange(), "5101 - 5200");
    EXPECT_EQ(shown.Chapter(first + 1).levels->size(), 100u);
    EXPECT_EQ(shown.Chapter(first).chapterId, shown.Chapter(first - 1).chapterId + 1);
    // Made once: asked again, the same chapter.
    EXPECT_EQ(&shown.Chapter(first), &shown.Chapter(first));
}

TEST_F(AdventureMapTest, ACardShowsItsReachItsProgressAndItsNameWhenEveryStarIsWon) {
    // Level 200 lies inside chapter 2, which leaves chapter 1 passed and chapter 3, from 301 on,
    // still locked. Level and stars are set before the map opens so that the cards are filled from
    // them.
    SetCurrentLevel(200);
    StarsFor(1, 150, 3);
    StarsFor(151, 160, 2);
    OpenMap();

    AdventureCardComponent* complete = CardOf(1);
    ASSERT_NE(complete, nullptr);
    EXPECT_TRUE(complete->ActiveState->ActiveSelf());
    EXPECT_FALSE(complete->InactiveState->ActiveSelf());
    EXPECT_EQ(complete->levelRangeText->GetText(), "1 - 150");
    EXPECT_TRUE(complete->cardNameText->Object().ActiveSelf());
    EXPECT_EQ(complete->cardNameText->Key()->id, "#chapter_1");
    EXPECT_FALSE(complete->progressPlaceholder->ActiveSelf());

    AdventureCardComponent* begun = CardOf(2);
    ASSERT_NE(begun, nullptr);
    EXPECT_TRUE(begun->ActiveState->ActiveSelf());
    EXPECT_EQ(begun->levelRangeText->GetText(), "151 - 300");
    EXPECT_FALSE(begun->cardNameText->Object().ActiveSelf());
    EXPECT_TRUE(begun->progressPlaceholder->ActiveSelf());
    // Ten levels with 2 stars each make 20, out of 150 levels times 3 stars, which is 450.
    EXPECT_FLOAT_EQ(begun->progressImage->FillAmount(), 20.0f / 450.0f);

    // A chapter above the current level shows only its locked look.
    AdventureCardComponent* ahead = CardOf(3);
    ASSERT_NE(ahead, nullptr);
    EXPECT_FALSE(ahead->ActiveState->ActiveSelf());
    EXPECT_TRUE(ahead->InactiveState->ActiveSelf());
}

TEST_F(AdventureMapTest, TheFirstTwoChaptersHaveAPicturePerLanguage) {
    struct Case {
        std::int32_t id;
        const char* language;
        const char* path;
    };
    const Case cases[] = {
        {1, "en", "UI/Adventure/ChaptersSprite/chapter_1_en"},
        {2, "ru", "UI/Adventure/ChaptersSprite/chapter_2_ru"},
        {3, "ru", "UI/Adventure/ChaptersSprite/chapter_3"},
        {11, "en", "UI/Adventure/ChaptersSprite/chapter_11"},
    };
    for (const Case& c : cases) {
        // The path call takes no language, so it follows the profile's setting. Only the id is
        // filled in on the chapter, and from 3 on the expected paths carry no language ending.
        Profile::settings->data->language = c.language;
        Scheme::ChapterData chapter;
        chapter.chapterId = c.id;
        EXPECT_EQ(chapter.GetBackgroundSpritePath(), c.path) << c.id;
    }
}

TEST_F(AdventureMapTest, ACardOpensItsChapterAndBackReopensTheMap) {
    SetCurrentLevel(200);
    OpenMap();
    AdventureCardComponent* second = CardOf(2);
    ASSERT_NE(second, nullptr);
    TapOn(*second->ActiveState);
    ASSERT_TRUE(UI::ChapterLevelPanel.isShow);
    EXPECT_FALSE(UI::AdventurePanel.isShow);
    ASSERT_NE(ChapterScreen(), nullptr);
    EXPECT_EQ(ChapterScreen()->levelRangeText->GetText(), "151 - 300");
    EXPECT_EQ(ChapterScreen()->chapterNameText->Key()->id, "#chapter_2");

    // A locked chapter's card opens nothing.
    ASSERT_TRUE(driver.Tap("BackButton"));
    driver.StepFrames(3);
    ASSERT_TRUE(UI::AdventurePanel.isShow);
    EXPECT_FALSE(UI::ChapterLevelPanel.isShow);
    // Looked up only now that the map is open again, since cards found before the chapter opened
    // belong to the earlier showing.
    AdventureCardComponent* ahead = CardOf(3);
    ASSERT_NE(ahead, nullptr);
    // With 301 as its first level, chapter 3 has its active look switched off at level 200, so the
    // locked look is the part there is to tap.
    TapOn(*ahead->InactiveState);
    EXPECT_TRUE(UI::AdventurePanel.isShow);
    EXPECT_FALSE(UI::ChapterLevelPanel.isShow);
}

}  // namespace
}  // namespace Game::Feature::Adventure

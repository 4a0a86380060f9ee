// The adventure map in the whole game, tapped as a player would: from the main menu's adventure
// tab to a chapter, a level's pre-level popup, and back to the map.

#include <gtest/gtest.h>

#include "libs/tav/PanelManager.h"
#include "scripts/feature/adventure/AdventurePanel.h"
#include "scripts/feature/adventure/ChapterLevelsList.h"
#include "scripts/feature/adventure/ChapterLevelsPanel.h"
#include "scripts/feature/adventure/ChaptersList.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/ui/UI.h"
#include "tests/support/TestFolder.h"
#include "tests/support/game/GameFixture.h"

namespace Game::Feature::Adventure {
namespace {

// A player at level 30 in the main menu, its popups closed.
class AdventureGameTest : public ::testing::Test {
protected:
    // The first boot gives a live profile to edit, SaveLocal writes the level, and the second boot
    // starts the game again on the same store file. Closing the popups comes last, because the
    // test begins by expecting the main menu as the top panel.
    AdventureGameTest() : game(folder.StoreFile()) {
        Boot();
        Profile::levels->data->currentLevel = 30;
        Profile::levels->SaveLocal();
        Boot();
        game.CloseMenuPopups();
    }

    // The assertion sits in a void function because GoogleTest's fatal assertions return from the
    // function they are in and cannot stand in a constructor.
    void Boot() {
        game.Boot();
        ASSERT_TRUE(game.StepUntilStarted());
        driver().StepFrames(3);
    }

    TestSupport::FrameDriver& driver() { return game.Driver(); }

    void TapOn(const Engine::GameObject& object) {
        driver().TapAt(TestSupport::FrameDriver::ScreenCentreOf(object));
        driver().StepFrames(3);
    }

    // Declared before game, which is built from its store file; members are destroyed in reverse
    // order, so the folder also outlives the game.
    TestSupport::TestFolder folder;
    TestSupport::GameFixture game;
};

TEST_F(AdventureGameTest, TheTabLeadsToAChapterAndALevelAndBackToTheMap) {
    ASSERT_EQ(Tav::PanelManager::GetTopPanel(), &UI::MainMenuPanel);
    ASSERT_TRUE(driver().Tap("Panels/FrontCanvas/MainMenuPanel/BottomMenu/AdventureTab"));
    driver().StepFrames(3);
    ASSERT_TRUE(UI::AdventurePanel.isShow);
    EXPECT_FALSE(UI::MainMenuPanel.isShow);

    auto* map = dynamic_cast<AdventurePanel*>(UI::AdventurePanel.behaviour.Get());
    ASSERT_NE(map, nullptr);
    AdventureCardComponent* second = nullptr;
    // A card counts only while it is switched on and holds a chapter, so empty or idle items of
    // the list are passed over.
    for (auto& card : map->list->items)
        if (card && card->Object().ActiveSelf() && card->chapter && card->chapter->chapterId == 2)
            second = card.Get();
    ASSERT_NE(second, nullptr);
    // The map and its cards go when the chapter opens.
    const std::int32_t firstLevel = second->chapter->levels->front().level;
    // The tap is aimed at the active look, so chapter 2 has to be within reach at level 30.
    TapOn(*second->ActiveState);
    ASSERT_TRUE(UI::ChapterLevelPanel.isShow);
    EXPECT_FALSE(UI::AdventurePanel.isShow);

    auto* chapter =
        dynamic_cast<::Feature::Adventure::ChapterLevelsPanel*>(UI::ChapterLevelPanel.behaviour.Get());
    ASSERT_NE(chapter, nullptr);
    ::Feature::Adventure::ChapterLevelComponent* first = nullptr;
    for (auto& cell : chapter->list->items)
        if (cell && cell->Object().ActiveSelf() && cell->data.LevelNumber == firstLevel)
            first = cell.Get();
    ASSERT_NE(first, nullptr);
    TapOn(*first->activeState);
    ASSERT_TRUE(UI::PrelevelPanel.isShow);
    // The popup is closed and given ten frames before the next tap, which is meant for the chapter
    // screen's own button.
    UI::PrelevelPanel.Close();
    driver().StepFrames(10);

    ASSERT_TRUE(driver().Tap("Panels/FrontCanvas/ChapterLevelsPanel/BackButton"));
    driver().StepFrames(3);
    // Back leads to the map the chapter was opened from, not to the main menu where the walk
    // began.
    EXPECT_TRUE(UI::AdventurePanel.isShow);
    EXPECT_FALSE(UI::ChapterLevelPanel.isShow);
}

}  // namespace
}  // namespace Game::Feature::Adventure

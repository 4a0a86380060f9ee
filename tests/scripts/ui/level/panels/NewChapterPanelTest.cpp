/*
 * Checks the panel that introduces a new chapter: its card turns from locked to active, the old
 * picture fades, and the chapter's first level starts. The fixture moves the saved profile past
 * the first chapter and reboots, so the game itself sees the chapter change. One test steps
 * through the animation at fixed times, the other shows the panel with an argument that is no
 * chapter.
 */
#include "scripts/ui/level/panels/NewChapterPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "libs/lang/Lang.h"
#include "scripts/level/CardField.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/scheme/ChapterData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/chapter/ChapterBackgrounds.h"
#include "scripts/ui/level/LevelPanel.h"
#include "tests/scripts/ui/level/panels/LevelPopupsScene.h"

namespace Game::Testing {
namespace {

// A player who has just won the first chapter's last level, in the main menu.
class NewChapterPanelTest : public LevelPopupsScene {
protected:
    NewChapterPanelTest() {
        const Scheme::ChapterData& first = LevelsManager::Instance().GetCurrentChapter();
        // The current chapter is still the first here, and the level after its last one opens the
        // next: with levels 1 to 25 this gives 26.
        firstLevel = first.levels->back().level + 1;
        Profile::levels->data->currentLevel = firstLevel;
        Profile::levels->data->triesCount = 0;
        // Saving has to come before the reboot, which reads the same store again. The chapter
        // pointers are taken after it, when the new level is current and the first chapter has
        // become the previous one.
        Profile::levels->SaveLocal();
        Reboot();
        oldChapter = &LevelsManager::Instance().GetPreviousChapter();
        newChapter = &LevelsManager::Instance().GetCurrentChapter();
    }

    // The panel's behaviour is dereferenced directly, so call this once the panel is shown.
    NewChapterPanel& Panel() { return *dynamic_cast<NewChapterPanel*>(UI::NewChapterPanel.behaviour.Get()); }
    static bool Active(const Engine::Weak<Engine::GameObject>& object) { return object->ActiveSelf(); }

    std::int32_t firstLevel = 0;
    const Scheme::ChapterData* oldChapter = nullptr;
    const Scheme::ChapterData* newChapter = nullptr;
};

TEST_F(NewChapterPanelTest, TheNewChaptersCardTurnsOverTheOldPictureFadesAndTheLevelStarts) {
    ASSERT_NE(oldChapter, newChapter);
    ASSERT_TRUE(LevelController::TryPlayLevel(firstLevel));
    driver().StepFrames(2);
    ASSERT_TRUE(UI::NewChapterPanel.isShow);
    NewChapterPanel& panel = Panel();
    EXPECT_TRUE(Active(panel.lockCardState));
    EXPECT_FALSE(Active(panel.activeCardState));
    EXPECT_EQ(panel.mainImage->GetSprite(), ChapterBackgrounds::Get(*newChapter));
    // The level screen shows the new picture already, under the old one's copy.
    EXPECT_EQ(LevelPanel::instance->backgroundImage->GetSprite(), ChapterBackgrounds::Get(*newChapter));
    EXPECT_EQ(panel.oldBackground->GetSprite(), ChapterBackgrounds::Get(*oldChapter));
    EXPECT_FALSE(LevelPanel::instance->field->IsLoadedLevel());

    // After 1.6 seconds the card has turned but the old picture is still fully opaque; 1.25
    // seconds later, at about 2.85, it is fully transparent. The panel is still open then and
    // closes by itself afterwards, so changed animation times need new steps here.
    driver().StepSeconds(1.6);
    EXPECT_FALSE(Active(panel.lockCardState));
    EXPECT_TRUE(Active(panel.activeCardState));
    EXPECT_EQ(driver().TextOf("Panels/FrontCanvas/NewChapterPanel/ActiveCard/LocationName"),
              VardixGames::Lang::Lang::Translate(newChapter->GetLocationNameKey()));
    EXPECT_FLOAT_EQ(panel.oldBackground->GetColor().a, 1.0f);
    driver().StepSeconds(1.25);
    EXPECT_FLOAT_EQ(panel.oldBackground->GetColor().a, 0.0f);
    EXPECT_TRUE(UI::NewChapterPanel.isShow);
    ASSERT_TRUE(driver().StepUntil([] { return !UI::NewChapterPanel.isShow; }, 60));
    EXPECT_TRUE(WaitForPlay());
    EXPECT_TRUE(LevelPanel::instance->field->IsLoadedLevel());
    EXPECT_TRUE(LevelController::IsLevelPlaying());
}

TEST_F(NewChapterPanelTest, WithoutAChapterItDoesNothing) {
    // The argument is a string where a chapter is expected. Four seconds is longer than the turn
    // and fade take in the test above, yet the panel stays open and no level starts.
    UI::NewChapterPanel.Show({std::string("chapter")});
    driver().StepSeconds(4);
    EXPECT_TRUE(UI::NewChapterPanel.isShow);
    EXPECT_FALSE(LevelController::IsLevelPlaying());
}

}  // namespace
}  // namespace Game::Testing

// The level screen on the shell, played with taps as a player would: a show with its background
// and the new-chapter popup, the end of a level, the admin console's long tap, and the holder
// layout of the screen's side items.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "scripts/debug/Admin.h"
#include "scripts/level/ExtraGoalBehaviour.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/ui/level/HolderGroup.h"
#include "scripts/ui/level/HolderItem.h"
#include "tests/libs/tav/TestPictures.h"
#include "tests/scripts/level/LevelScreenFixture.h"
#include "tests/scripts/ui/menu/RecordingPanel.h"

namespace Game::Testing {
namespace {

using LevelScreenTest = LevelScreenFixture;

TEST_F(LevelScreenTest, AFixtureLevelPlaysWordByWordToItsEnd) {
    LevelController::PlayLevel(FixtureLevel());
    driver.StepSeconds(1.0);
    ASSERT_NE(LevelPanel::instance, nullptr);
    auto& field = *LevelPanel::instance->field;
    EXPECT_TRUE(field.IsLoadedLevel());
    EXPECT_FALSE(CardOf(u'D').Opened());

    // A tap on the half of D that no card lies on reaches D, which ignores it: it is covered.
    TapCard(u'D');
    EXPECT_TRUE(LevelPanel::instance->inputBoard->InputCards().empty());

    TapCard(u'C');
    TapCard(u'A');
    TapCard(u'T');
    EXPECT_EQ(InputBoardBehaviour::CurrentLetters(), "CAT");
    EXPECT_TRUE(driver.Tap("Apply"));
    driver.StepSeconds(1.5);
    EXPECT_EQ(field.LeftCardsCount(), 3);
    EXPECT_EQ(LevelController::CurrentLevelScore(), 2 * (3 + 1 + 1));
    EXPECT_TRUE(CardOf(u'D').Opened());

    TapCard(u'D');
    TapCard(u'O');
    TapCard(u'G');
    EXPECT_TRUE(driver.Tap("Apply"));
    driver.StepSeconds(1.5);
    EXPECT_FALSE(field.AnyCardsLeft());
    EXPECT_EQ(LevelController::CurrentLevelScore(), 10 + 2 * (2 + 1 + 2));
    EXPECT_FALSE(LevelController::IsLevelPlaying());
    EXPECT_EQ(winPanels, 1);
    EXPECT_FALSE(Engine::EventSystem::IsEnabled());
}

}  // namespace
}  // namespace Game::Testing

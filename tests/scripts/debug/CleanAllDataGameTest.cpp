// The whole profile wiped while the main menu's HUD runs its lives countdown: the screens that
// outlive the wipe read the new modules, never the destroyed ones, and the new record is what the
// store keeps.

#include <gtest/gtest.h>

#include "engine/storage/KeyValueStore.h"
#include "libs/json/JsonUtils.h"
#include "scripts/debug/ProfileCheats.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/ui/UI.h"
#include "tests/support/TestFolder.h"
#include "tests/support/game/GameFixture.h"

namespace Game {
namespace {

TEST(CleanAllDataGameTest, TheMenuKeepsRunningOnTheNewProfileAfterAWipe) {
    TestSupport::TestFolder folder;
    TestSupport::GameFixture game(folder.StoreFile());
    game.Boot();
    ASSERT_TRUE(game.StepUntilStarted());
    // A player past the first levels, who starts in the menu, with lives recovering.
    Profile::levels->data->currentLevel = 5;
    Profile::levels->SaveLocal();
    game.Boot();
    ASSERT_TRUE(game.StepUntilStarted());
    TestSupport::FrameDriver& driver = game.Driver();
    ASSERT_TRUE(driver.StepUntil([] { return UI::MainMenuPanel.isShow; }, 600));
    Profile::items->SpendLife();
    Profile::items->SpendLife();
    driver.StepSeconds(2);
    ASSERT_NE(driver.Find("Panels/FrontCanvas/MainMenuPanel/Hud"), nullptr);

    ProfileCheats::CleanAllData();
    // The countdown ticks on the new events module.
    driver.StepSeconds(3);
    Profile::items->SetCountByCheat(ProfileItems::Coins, 777);
    driver.StepSeconds(2);

    const auto stored = VardixGames::Json::JsonUtils::LoadPref<Scheme::ProfileItemsData>("storage");
    ASSERT_TRUE(stored && stored->storage);
    EXPECT_EQ(*stored->storage->find(ProfileItems::Coins), 777);
    EXPECT_EQ(VardixGames::Json::JsonUtils::LoadPref<Scheme::LevelsProgressData>("adventure")->currentLevel, 1);
}

}  // namespace
}  // namespace Game

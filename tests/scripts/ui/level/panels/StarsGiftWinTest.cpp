// A win that fills the stars gift's stage, in the whole game: the stars fly from the win panel
// into the menu's bar, the gift box opens and pays the stage's coins, and the bar starts the next
// stage with the stars that overflowed.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/EventSystem.h"
#include "scripts/core/Cfg.h"
#include "scripts/feature/starsgift/StarsGiftManager.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/profile/features/StarsGiftProgress.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/LevelData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/scheme/StarsGiftData.h"
#include "scripts/ui/UI.h"
#include "tests/scripts/ui/level/panels/LevelPopupsScene.h"

namespace Game::Testing {
namespace {

using Feature::StarsGift::StarsGiftManager;

constexpr const char* Window = "Panels/FrontCanvas/WinPanel/Main/Window/";

// A player who has done level 1's tutorial, so it is a plain level that ends in the win panel.
class StarsGiftWinTest : public LevelPopupsScene {
protected:
    StarsGiftWinTest() {
        Profile::tutorialProgress->AddCompleted("TutorialFirstLevel");
        Profile::tutorialProgress->SaveLocal();
        Reboot();
    }
};

TEST_F(StarsGiftWinTest, AWinThatFillsTheStageOpensTheGiftBoxAndTheNextStageKeepsTheOverflow) {
    Cfg::starsGift->LevelStart = 1;
    ASSERT_TRUE(WaitForPlay());
    const Scheme::StarsGiftStage& first = *StarsGiftManager::Instance().GetCurrentStage();
    Profile::starsGiftProgress->SetStars(first.StarsCapacity - 2);
    const std::int32_t coins = Profile::items->GetCount(ProfileItems::Coins);

    const auto range = LevelController::LevelData()->GetScoreRange(*Cfg::levelGoals, *Cfg::allGoals);
    LevelController::AddScore(range[2]);
    LevelController::CompleteLevel();
    ASSERT_TRUE(driver().StepUntil([] { return Engine::EventSystem::IsEnabled(); }, 600));
    driver().StepSeconds(2);
    ASSERT_TRUE(driver().Tap(std::string(Window) + "WinButtons/ContinueButton"));
    ASSERT_TRUE(driver().StepUntil([] { return UI::RewardGiftPanel.isShow; }, 600));
    EXPECT_EQ(Profile::items->GetCount(ProfileItems::Coins) - coins, first.CoinsReward);
    EXPECT_EQ(StarsGiftManager::Instance().CurrentStars(), 1);

    ASSERT_TRUE(driver().StepUntil([] { return !UI::RewardGiftPanel.isShow; }, 900));
    driver().StepSeconds(1);
    const std::int32_t capacity = StarsGiftManager::Instance().CurrentCapacity();
    EXPECT_EQ(driver().TextOf("Panels/FrontCanvas/MainMenuPanel/StarsGift/Bar/Progress"),
              "1/" + std::to_string(capacity));
    EXPECT_EQ(Profile::items->GetCount(ProfileItems::Coins) - coins, first.CoinsReward);
}

}  // namespace
}  // namespace Game::Testing

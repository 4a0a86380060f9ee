// The stars gift's reward as the player sees it: the box opens, the coins come out of it and,
// later, fly into the HUD's coins counter, which counts them up before the panel closes.

#include "scripts/ui/menu/RewardGiftPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "libs/core/Singleton.h"
#include "libs/core/TimedOperation.h"
#include "scripts/core/Cfg.h"
#include "scripts/feature/starsgift/StarsGiftManager.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/features/StarsGiftProgress.h"
#include "scripts/scheme/StarsGiftData.h"
#include "scripts/stats/BalanceChangeSource.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/GiftBox.h"
#include "scripts/ui/menu/HudBehaviour.h"
#include "tests/scripts/ui/menu/MenuScene.h"

namespace Game::Testing {
namespace {

using Feature::StarsGift::StarsGiftManager;

class RewardGiftPanelTest : public MenuSceneTest {
protected:
    RewardGiftPanelTest() {
        Core::Singletons::ResetAll();
        RewardGiftPanel::Register();
        Scheme::StarsGiftData& gift = Cfg::starsGift.emplace();
        gift.LevelStart = 5;
        gift.GiftStages = std::vector<Scheme::StarsGiftStage>{{1, 10, 50}, {2, 20, 120}};
        Profile::levels->data->currentLevel = 8;
    }
    ~RewardGiftPanelTest() override { Core::Singletons::ResetAll(); }

    RewardGiftPanel& Panel() { return static_cast<RewardGiftPanel&>(*UI::RewardGiftPanel.behaviour.Get()); }
    std::string CoinsCounter() { return driver.TextOf("TestScreen/Hud/Counter_coins/Amount"); }
    static std::int32_t Coins() { return Profile::items->GetCount(ProfileItems::Coins); }
};

TEST_F(RewardGiftPanelTest, TheCoinsComeOutOfTheBoxThenFlyIntoTheCounterWhichCountsThemUp) {
    HudBehaviour::Build(screen, false);
    driver.StepFrame();
    Profile::items->AccrueItem(ProfileItems::Coins, 50, BalanceChangeSource::Named("test"), false);
    UI::RewardGiftPanel.Show({std::int32_t{50}});
    driver.StepFrame();
    RewardGiftPanel& panel = Panel();
    EXPECT_EQ(panel.countLabel->GetText(), "50");
    EXPECT_EQ(panel.box->CurrentSkin(), GiftBox::BlueSkin);
    EXPECT_TRUE(panel.box->IsPlaying());
    EXPECT_EQ(Plays("boxOpen"), 1u);
    EXPECT_FALSE(panel.folllowGroup->Object().ActiveSelf()) << "the coins wait inside the box";
    EXPECT_LT(panel.icon->Transform().LocalScale().x, 0.2f);

    Pass(0.8);
    EXPECT_TRUE(panel.folllowGroup->Object().ActiveSelf());
    EXPECT_GT(panel.folllowGroup->Alpha(), 0.0f);
    EXPECT_LT(panel.folllowGroup->Alpha(), 1.0f);
    EXPECT_FALSE(panel.boxOpened);
    EXPECT_FLOAT_EQ(panel.icon->Transform().LocalScale().x, 1.0f);
    Pass(1.0);
    EXPECT_TRUE(panel.boxOpened);
    EXPECT_FLOAT_EQ(panel.folllowGroup->Alpha(), 1.0f);
    EXPECT_FALSE(panel.box->IsBoneActive("nothing"));

    // The counter shows the coins before the gift until they land.
    Pass(2.8);
    EXPECT_EQ(Plays("starFly"), 1u);
    EXPECT_EQ(CoinsCounter(), "500");
    Pass(1.4);
    EXPECT_TRUE(UI::RewardGiftPanel.isShow);
    EXPECT_TRUE(driver.StepUntil([] { return !UI::RewardGiftPanel.isShow; }, 300));
    EXPECT_EQ(CoinsCounter(), "550");
    EXPECT_EQ(Coins(), 550);
}

TEST_F(RewardGiftPanelTest, WithoutACoinsCounterThePanelClosesWhenTheCoinsWouldFly) {
    UI::RewardGiftPanel.Show({std::int32_t{50}});
    Pass(4.4);
    EXPECT_TRUE(UI::RewardGiftPanel.isShow);
    Pass(0.2);
    driver.StepFrames(2);
    EXPECT_FALSE(UI::RewardGiftPanel.isShow);
    EXPECT_EQ(Plays("starFly"), 0u);
}

TEST_F(RewardGiftPanelTest, AFullStagePaysOnceStartsTheNextWithTheOverflowAndCompletesOnClose) {
    StarsGiftManager& gift = StarsGiftManager::Instance();
    Profile::starsGiftProgress->SetStars(8);
    gift.IncreaseStars(3);
    ASSERT_TRUE(gift.CanConsumeReward());
    int completed = 0;
    auto operation =
        VardixGames::Core::TimedOperation::Create("stars_gift", Engine::Action([&] { ++completed; }));
    operation->Start(
        VardixGames::Core::TimedOperation::AnimationHandler::Bind(&gift, &StarsGiftManager::ConsumeReward));
    EXPECT_EQ(Coins(), 550);
    EXPECT_EQ(Profile::starsGiftProgress->data->Index, 1);
    EXPECT_EQ(gift.CurrentStars(), 1);
    EXPECT_EQ(gift.CurrentCapacity(), 20);
    EXPECT_FALSE(gift.CanConsumeReward());
    EXPECT_TRUE(UI::RewardGiftPanel.isShow);

    Pass(4.0);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(driver.StepUntil([] { return !UI::RewardGiftPanel.isShow; }, 120));
    driver.StepFrames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Coins(), 550);
}

}  // namespace
}  // namespace Game::Testing

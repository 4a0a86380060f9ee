#include "scripts/ui/menu/StarsGiftButton.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "libs/core/Singleton.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/features/StarsGiftProgress.h"
#include "scripts/scheme/StarsGiftData.h"
#include "tests/scripts/ui/menu/MenuScene.h"

namespace Game::Testing {
namespace {

using Feature::StarsGift::StarsGiftButton;

class StarsGiftButtonTest : public MenuSceneTest {
protected:
    StarsGiftButtonTest() {
        Core::Singletons::ResetAll();
        Scheme::StarsGiftData& gift = Cfg::starsGift.emplace();
        gift.LevelStart = 5;
        gift.TooltipDurationSeconds = 3;
        gift.GiftStages.emplace().push_back({1, 10, 50});
        Profile::levels->data->currentLevel = 7;
    }
    ~StarsGiftButtonTest() override { Core::Singletons::ResetAll(); }

    StarsGiftButton* Build(std::int32_t stars) {
        Profile::starsGiftProgress->SetStars(stars);
        StarsGiftButton* button = StarsGiftButton::Build(screen, {0, 0});
        driver.StepFrame();
        return button;
    }
    std::string Progress() { return driver.TextOf("TestScreen/StarsGift/Bar/Progress"); }
    float Fill(StarsGiftButton& button) { return button.progressImage.Get()->FillAmount(); }
    bool TooltipShown() { return driver.Find("TestScreen/StarsGift/Tooltip") != nullptr; }
};

TEST_F(StarsGiftButtonTest, TheBarShowsTheStarsBeforeTheLevelAndCountsUpAsTheyLand) {
    StarsGiftButton* button = Build(5);
    EXPECT_EQ(Progress(), "5/10");
    EXPECT_FLOAT_EQ(Fill(*button), 0.5f);

    button->SetTransitionValue(2);
    EXPECT_EQ(Progress(), "3/10");
    EXPECT_EQ(driver.TextOf("TestScreen/StarsGift/Tooltip/Label"), "7 more stars to open the gift");

    button->AddStar(false);
    EXPECT_EQ(Progress(), "4/10");
    button->AddStar(true);
    Pass(1);
    EXPECT_EQ(Progress(), "5/10");
    EXPECT_FLOAT_EQ(Fill(*button), 0.5f);
    EXPECT_EQ(Plays("starProgress"), 2u);
}

TEST_F(StarsGiftButtonTest, TheLastStarShowsTheRealStarsUnlessTheGiftWaitsForItsReward) {
    struct Case {
        const char* name;
        std::int32_t stars;
        const char* afterLastStar;
    };
    const Case cases[] = {
        // Fewer stars landed than were announced: the bar still ends at the real count.
        {"stage not full", 6, "6/10"},
        // The reward step of the menu ends the transition.
        {"stage full", 10, "8/10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StarsGiftButton* button = Build(c.stars);
        button->SetTransitionValue(3);
        button->AddStar(true);
        EXPECT_EQ(Progress(), c.afterLastStar);
        button->AnimationComplete();
        EXPECT_EQ(Progress(), std::to_string(c.stars) + "/10");
        Engine::Scene::Destroy(&button->Object());
        driver.StepFrame();
    }
}

TEST_F(StarsGiftButtonTest, TheTooltipOpensOnceForANewPlayerAndATapTogglesIt) {
    Build(0);
    EXPECT_TRUE(TooltipShown());
    EXPECT_TRUE(Profile::starsGiftProgress->data->WasStartShown);
    Pass(3.1);
    EXPECT_FALSE(TooltipShown());

    ASSERT_TRUE(driver.Tap("TestScreen/StarsGift"));
    EXPECT_TRUE(TooltipShown());
    ASSERT_TRUE(driver.Tap("TestScreen/StarsGift"));
    EXPECT_FALSE(TooltipShown());
}

TEST_F(StarsGiftButtonTest, BeforeItsLevelTheButtonIsHiddenAndATapShowsNothing) {
    Profile::levels->data->currentLevel = 4;
    StarsGiftButton* button = Build(0);
    EXPECT_FLOAT_EQ(button->canvasGroup.Get()->Alpha(), 0.0f);
    EXPECT_FALSE(TooltipShown());
    EXPECT_FALSE(Profile::starsGiftProgress->data->WasStartShown);
    driver.Tap("TestScreen/StarsGift");
    EXPECT_FALSE(TooltipShown());
}

}  // namespace
}  // namespace Game::Testing

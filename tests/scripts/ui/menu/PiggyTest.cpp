// The piggy bank's button and panel in the menu: the coins it shows and its looks, the count up
// of a level's coins once per level, and the panel that refreshes when the bank is bought.

#include "scripts/ui/menu/PiggyPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "libs/core/TimedOperation.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/scheme/PiggyBankData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/GoodsReceivingPanel.h"
#include "scripts/ui/menu/HudBehaviour.h"
#include "scripts/ui/menu/PiggyMenuButton.h"
#include "tests/scripts/ui/menu/MenuScene.h"

namespace Game::Testing {
namespace {

using VardixGames::Core::TimedOperation;

class PiggyTest : public MenuSceneTest {
protected:
    PiggyTest() {
        Scheme::PiggyBankData& piggy = Cfg::piggyBank.emplace();
        piggy.minLevel = 15;
        piggy.coinsPerLevel = 20;
        piggy.startCoins = 100;
        piggy.maxCoins = 500;
        piggy.buyFromCoins = 300;
        PiggyPanel::Register();
        GoodsReceivingPanel::Install();
        HudBehaviour::Build(screen, false);
    }

    static void SetLevel(std::int32_t level) { Profile::levels->data->currentLevel = level; }
    static void StartedAt(std::int32_t level, std::int32_t coins = 100) {
        Profile::piggyBank->data->startLevel = level;
        Profile::piggyBank->data->startCoins = coins;
    }
    PiggyMenuButton* Button() {
        if (!button) {
            button = PiggyMenuButton::Build(screen, {0, 0});
            driver.StepFrames(2);
        }
        return button;
    }
    std::string Label() { return driver.TextOf("TestScreen/PiggyButton/Coins/Label"); }
    std::string Look() { return button->animator->CurrentState(); }
    static std::string InPanel(const std::string& path) {
        return "Panels/FrontCanvas/PiggyPanel/Window/" + path;
    }
    bool Shows(const std::string& path) {
        Engine::GameObject* object = driver.FindAny(InPanel(path));
        return object && object->ActiveInHierarchy();
    }
    void OpenPanel() {
        PiggyPanel::Show();
        driver.StepSeconds(0.5);
        ASSERT_TRUE(UI::PiggyBankPanel.isShow);
    }

    PiggyMenuButton* button = nullptr;
};

TEST_F(PiggyTest, TheButtonShowsFromItsLevelWithItsCoinsAndTheFullLook) {
    SetLevel(14);
    EXPECT_FALSE(Button()->Object().ActiveSelf());
    EXPECT_EQ(PiggyMenuButton::instance, button);
    EXPECT_EQ(Profile::piggyBank->data->startLevel, 0) << "not started before its level";

    struct Case {
        std::int32_t level;
        const char* label;
        const char* look;
    };
    // Started at 15 with 100 coins, 20 a level, 500 at most.
    const Case cases[] = {
        {15, "100", "Active"}, {25, "300", "Active"}, {35, "500", "Full"}, {36, "500", "Full"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SetLevel(c.level);
        button->UpdateView();
        driver.StepFrames(2);
        EXPECT_TRUE(button->Object().ActiveSelf());
        EXPECT_EQ(Profile::piggyBank->data->startLevel, 15);
        EXPECT_EQ(Label(), c.label);
        EXPECT_EQ(Look(), c.look);
    }
}

TEST_F(PiggyTest, TheAddAnimationCountsTheLevelsCoinsOncePerLevel) {
    SetLevel(20);
    StartedAt(15);
    ASSERT_TRUE(Button()->NeedAddAnimation());
    button->UpdateView(true);
    EXPECT_EQ(Label(), "180");
    int completed = 0;
    auto operation = TimedOperation::Create("piggy_add", Engine::Action([&] { ++completed; }));
    operation->Start(TimedOperation::AnimationHandler::Bind(button, &PiggyMenuButton::PlayAddAnimation));
    driver.StepFrames(2);
    EXPECT_EQ(Look(), "Add");
    EXPECT_EQ(Plays("useTip"), 1u);
    Pass(0.7);
    EXPECT_EQ(Plays("useTip"), 2u);
    const int midway = std::stoi(Label());
    EXPECT_GT(midway, 180);
    EXPECT_LT(midway, 200);
    Pass(0.5);
    EXPECT_EQ(Plays("useTip"), 3u);
    EXPECT_EQ(completed, 0);
    Pass(0.3);
    EXPECT_EQ(Label(), "200");
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Look(), "Active");
    EXPECT_FALSE(button->NeedAddAnimation()) << "shown for this level";

    SetLevel(21);
    EXPECT_TRUE(button->NeedAddAnimation());
}

TEST_F(PiggyTest, NoAddAnimationForAnEmptyBankOrOneThatWasFullBefore) {
    SetLevel(20);
    StartedAt(20, 0);
    EXPECT_FALSE(Button()->NeedAddAnimation()) << "just broken: nothing in it";
    StartedAt(10, 500);
    EXPECT_FALSE(button->NeedAddAnimation()) << "full a level ago";
    // Fewer start coins than a level adds: the count starts at 0, not below.
    StartedAt(20, 10);
    EXPECT_TRUE(button->NeedAddAnimation());
    button->UpdateView(true);
    EXPECT_EQ(Label(), "0");
}

TEST_F(PiggyTest, ThePanelShowsTheBanksStateAndItsLooks) {
    struct Case {
        const char* name;
        std::int32_t level;
        std::int32_t boughtCounter;
        const char* coins;
        bool low;
        bool full;
        const char* description;
    };
    const Case cases[] = {
        {"found", 15, 0, "100", true, false, "You found a piggy bank!"},
        {"filling", 27, 0, "340", false, false, "Win levels to fill"},
        {"full", 40, 0, "500", false, true, "The piggy bank is full!"},
        {"low after a break", 17, 1, "140", true, false, "Win levels to fill"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLevel(c.level);
        StartedAt(15);
        Profile::piggyBank->data->boughtCounter = c.boughtCounter;
        OpenPanel();
        EXPECT_EQ(driver.TextOf(InPanel("Coins/Label")), c.coins);
        EXPECT_EQ(Shows("Disabled"), c.low);
        EXPECT_EQ(Shows("Sleeping"), c.low);
        EXPECT_EQ(Shows("Sparkles"), !c.low);
        EXPECT_EQ(Shows("BuyButton"), !c.low);
        EXPECT_EQ(Shows("MoneyBags"), c.full);
        EXPECT_EQ(Shows("FullGlow"), c.full);
        EXPECT_NE(driver.TextOf(InPanel("Description")).find(c.description), std::string::npos);
        EXPECT_NE(driver.TextOf(InPanel("Tip")).find("500"), std::string::npos);
        UI::PiggyBankPanel.Close();
        driver.StepSeconds(0.5);
    }
    EXPECT_EQ(Plays("windowOpen"), 4u);
}

TEST_F(PiggyTest, ABankBoughtWhileThePanelIsOpenRefreshesThePanelAndTheButton) {
    SetLevel(30);
    StartedAt(15);
    Button();
    OpenPanel();
    ASSERT_TRUE(Shows("BuyButton"));
    const std::int32_t coins = Profile::items->GetCount(ProfileItems::Coins);
    Profile::piggyBank->Buy();
    driver.StepFrames(2);
    EXPECT_EQ(Profile::items->GetCount(ProfileItems::Coins), coins + 400);
    EXPECT_TRUE(UI::PiggyBankPanel.isShow);
    EXPECT_EQ(driver.TextOf(InPanel("Coins/Label")), "0");
    EXPECT_TRUE(Shows("Disabled"));
    EXPECT_EQ(Label(), "0");
}

TEST_F(PiggyTest, ATapOutsideTheCardOrOnCloseClosesThePanel) {
    SetLevel(20);
    for (const char* where : {"outside", "close"}) {
        SCOPED_TRACE(where);
        OpenPanel();
        const std::size_t taps = Plays("tapBtn");
        if (std::string(where) == "outside")
            driver.TapAt({20, 20});
        else
            ASSERT_TRUE(driver.Tap(InPanel("CloseButton")));
        driver.StepSeconds(0.5);
        EXPECT_FALSE(UI::PiggyBankPanel.isShow);
        EXPECT_EQ(Plays("tapBtn"), taps + 1);
    }
    // A tap on the card itself keeps it open.
    OpenPanel();
    ASSERT_TRUE(driver.Tap(InPanel("Description")));
    driver.StepSeconds(0.5);
    EXPECT_TRUE(UI::PiggyBankPanel.isShow);
}

}  // namespace
}  // namespace Game::Testing

#include "scripts/ui/menu/MainMenuPanel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "libs/core/Singleton.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/core/Cfg.h"
#include "scripts/feature/starsgift/StarsGiftManager.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/notifications/GameNotifications.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/profile/features/StarsGiftProgress.h"
#include "scripts/scheme/StarsGiftData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/chapter/ChapterBackgrounds.h"
#include "tests/scripts/ui/menu/MenuScene.h"
#include "tests/scripts/ui/menu/RecordingPanel.h"

namespace Game::Testing {
namespace {

std::string InMenu(const char* path) {
    return std::string("Panels/FrontCanvas/MainMenuPanel/") + path;
}
Scheme::ChapterData Chapter(std::int32_t id, std::int32_t first, std::int32_t last) {
    Scheme::ChapterData chapter;
    chapter.chapterId = id;
    chapter.levels.emplace();
    for (std::int32_t level = first; level <= last; ++level)
        chapter.levels->emplace_back().level = level;
    return chapter;
}

class MainMenuPanelTest : public MenuSceneTest {
protected:
    MainMenuPanelTest() {
        Core::Singletons::ResetAll();
        GameNotifications::Reset();
        Cfg::starsGift.emplace();
        RecordingPanel::shows.clear();
        Engine::Resources::RegisterBuilder(UI::MainMenuPanel.resourcePath,
                                           Engine::Resources::Builder(&MainMenuPanel::Build));
        for (Tav::Panel* panel : {&UI::PrelevelPanel, &UI::RatePanel, &UI::RewardGiftPanel})
            Engine::Resources::RegisterBuilder(panel->resourcePath,
                                               Engine::Resources::Builder(&RecordingPanel::Build));
    }
    ~MainMenuPanelTest() override {
        Core::Singletons::ResetAll();
        GameNotifications::Reset();
    }

    static void SetLevel(std::int32_t level) { Profile::levels->data->currentLevel = level; }
    static void SetChapters(std::vector<Scheme::ChapterData> chapters) {
        LevelsManager::Instance().EditableChapters() = std::move(chapters);
    }
    MainMenuPanel* ShowMenu(MainMenuShowParam param = {}) {
        UI::MainMenuPanel.Show({param});
        return static_cast<MainMenuPanel*>(UI::MainMenuPanel.behaviour.Get());
    }
};

TEST_F(MainMenuPanelTest, ShowsTheLevelTheNextChapterAndTheLogoOfTheLanguage) {
    SetChapters({Chapter(1, 1, 50), Chapter(2, 51, 100)});
    SetLevel(7);
    ShowMenu();
    driver.StepFrame();
    EXPECT_EQ(driver.TextOf(InMenu("LevelButton/Label")), "Level 7");
    EXPECT_EQ(driver.TextOf(InMenu("NextChapterLabel/Label")), "New chapter at level 51");
    EXPECT_NE(driver.Find(InMenu("LogoEn")), nullptr);
    EXPECT_EQ(driver.Find(InMenu("LogoRu")), nullptr);
    EXPECT_NE(driver.Find(InMenu("Hud")), nullptr);
}

TEST_F(MainMenuPanelTest, BeyondTheLastChapterTheNextChapterLabelHides) {
    SetChapters({Chapter(1, 1, 50)});
    SetLevel(51);
    ShowMenu();
    driver.StepFrame();
    ASSERT_NE(driver.FindAny(InMenu("NextChapterLabel")), nullptr);
    EXPECT_EQ(driver.Find(InMenu("NextChapterLabel")), nullptr);
}

TEST_F(MainMenuPanelTest, TheNewChaptersPictureWaitsForItsFirstTry) {
    SetChapters({Chapter(1, 1, 50), Chapter(2, 51, 100)});
    SetLevel(51);
    MainMenuPanel* menu = ShowMenu();
    EXPECT_EQ(menu->backgroundPath, Chapter(1, 1, 50).GetBackgroundSpritePath());
    EXPECT_EQ(driver.TextOf(InMenu("NextChapterLabel/Label")), "New chapter at level 51");

    Profile::levels->IncreaseTries();
    menu->Refresh();
    EXPECT_EQ(menu->backgroundPath, Chapter(2, 51, 100).GetBackgroundSpritePath());
    EXPECT_EQ(driver.TextOf(InMenu("NextChapterLabel/Label")), "New chapter at level 101");
    ASSERT_NE(menu->backgroundImage.Get()->GetSprite(), nullptr);
    EXPECT_EQ(menu->backgroundImage.Get()->GetSprite(), ChapterBackgrounds::Get(menu->backgroundPath));
}

TEST_F(MainMenuPanelTest, PlayOpensThePrelevelPopupWithTheLevelOrSaysThereIsNone) {
    SetChapters({Chapter(1, 1, 50)});
    SetLevel(7);
    ShowMenu();
    driver.StepFrame();
    ASSERT_TRUE(driver.Tap(InMenu("LevelButton")));
    ASSERT_EQ(RecordingPanel::shows.size(), 1u);
    const auto* level = Tav::ShowArg<Scheme::LevelData>(RecordingPanel::shows[0], 0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->level, 7);
    EXPECT_EQ(Plays("tapBtn"), 1u);

    UI::PrelevelPanel.behaviour.Get()->Close();
    SetChapters({});
    driver.StepFrame();
    ASSERT_TRUE(driver.Tap(InMenu("LevelButton")));
    EXPECT_TRUE(UI::MessagePanel.isShow);
    EXPECT_EQ(driver.TextOf("Panels/FrontCanvas/MessagePanel/Window/Header"), "New levels are on their way!");
}

TEST_F(MainMenuPanelTest, ALanguageSwitchRendersTheMenuAgain) {
    SetLevel(7);
    ShowMenu();
    driver.StepFrame();
    Profile::settings->ChangeLanguage("ru");
    driver.StepFrame();
    EXPECT_EQ(driver.TextOf(InMenu("LevelButton/Label")), "Уровень 7");
    EXPECT_NE(driver.Find(InMenu("LogoRu")), nullptr);
    EXPECT_EQ(driver.Find(InMenu("LogoEn")), nullptr);
}

struct ChainCase {
    const char* name;
    std::int32_t level;
    bool rateUsDone;
    bool rateUsShown;
    bool notifications;
};

TEST_F(MainMenuPanelTest, TheEntryChainFromConditionsToPopup) {
    const ChainCase cases[] = {
        {"level 17 asks for a rating", 17, false, true, false},
        {"level 17 rated ends with the notifications", 17, true, false, true},
        {"level 6 ends with the notifications", 6, false, false, true},
        {"level 5 ends without them", 5, false, false, false},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameNotifications::Reset();
        RecordingPanel::shows.clear();
        Profile::tutorialProgress->Reset();
        if (c.rateUsDone)
            Profile::tutorialProgress->AddCompleted("rateus");
        SetLevel(c.level);
        ShowMenu();
        driver.StepFrames(2);
        EXPECT_EQ(UI::RatePanel.isShow, c.rateUsShown);
        EXPECT_EQ(GameNotifications::isInitialized, c.notifications);
        if (UI::RatePanel.isShow)
            UI::RatePanel.behaviour.Get()->Close();
        UI::MainMenuPanel.behaviour.Get()->Close();
        driver.StepFrames(2);
    }
}

TEST_F(MainMenuPanelTest, ClosingTheRatingRunsTheChainAgainOnce) {
    SetLevel(17);
    ShowMenu();
    driver.StepFrames(2);
    ASSERT_TRUE(UI::RatePanel.isShow);
    Profile::tutorialProgress->AddCompleted("rateus");
    UI::RatePanel.behaviour.Get()->Close();
    driver.StepFrames(2);
    EXPECT_TRUE(GameNotifications::isInitialized);
    EXPECT_FALSE(UI::RatePanel.onClosed.HasListeners());
}

TEST_F(MainMenuPanelTest, AfterAWinAFullStarsGiftPaysFirstAndTheChainGoesOn) {
    Scheme::StarsGiftData& gift = *Cfg::starsGift;
    gift.LevelStart = 1;
    gift.GiftStages.emplace() = {{1, 10, 50}, {2, 20, 100}};
    SetLevel(17);
    Profile::starsGiftProgress->SetStars(8);
    // One star beyond the stage goes into the next.
    Feature::StarsGift::StarsGiftManager::Instance().IncreaseStars(3);
    const std::int32_t coins = Profile::items->GetCount(ProfileItems::Coins);
    ShowMenu({1.0f, true});
    Pass(1.1);
    ASSERT_TRUE(UI::RewardGiftPanel.isShow);
    EXPECT_FALSE(UI::RatePanel.isShow);
    ASSERT_EQ(RecordingPanel::shows.size(), 1u);
    EXPECT_EQ(*Tav::ShowArg<std::int32_t>(RecordingPanel::shows[0], 0), 50);
    EXPECT_EQ(Profile::items->GetCount(ProfileItems::Coins), coins + 50);
    EXPECT_EQ(Profile::starsGiftProgress->data->Index, 1);
    EXPECT_EQ(driver.TextOf(InMenu("StarsGift/Bar/Progress")), "10/10");

    UI::RewardGiftPanel.behaviour.Get()->Close();
    driver.StepFrames(3);
    EXPECT_EQ(driver.TextOf(InMenu("StarsGift/Bar/Progress")), "1/20");
    EXPECT_TRUE(UI::RatePanel.isShow);
}

TEST_F(MainMenuPanelTest, AFullStarsGiftWaitsForAWin) {
    Cfg::starsGift->GiftStages.emplace() = {{1, 10, 50}};
    Profile::starsGiftProgress->SetStars(10);
    SetLevel(17);
    ShowMenu();
    driver.StepFrames(2);
    EXPECT_FALSE(UI::RewardGiftPanel.isShow);
    EXPECT_TRUE(UI::RatePanel.isShow);
}

TEST_F(MainMenuPanelTest, TheChainWaitsForTheShowsDelay) {
    SetLevel(17);
    ShowMenu({1.5f, false});
    Pass(1.4);
    EXPECT_FALSE(UI::RatePanel.isShow);
    Pass(0.2);
    EXPECT_TRUE(UI::RatePanel.isShow);
}

TEST_F(MainMenuPanelTest, AMenuGoneDuringItsDelayRunsNoChain) {
    SetLevel(17);
    ShowMenu({1.5f, false});
    driver.StepFrame();
    UI::MainMenuPanel.behaviour.Get()->Close();
    Pass(2);
    EXPECT_FALSE(UI::RatePanel.isShow);
}

TEST_F(MainMenuPanelTest, AMenuGoneWhileWaitingLeavesNoHandlerOnThePopup) {
    SetLevel(17);
    ShowMenu();
    driver.StepFrames(2);
    ASSERT_TRUE(UI::RatePanel.isShow);
    UI::MainMenuPanel.behaviour.Get()->Close();
    driver.StepFrames(2);
    EXPECT_FALSE(UI::RatePanel.onClosed.HasListeners());
    UI::RatePanel.behaviour.Get()->Close();
    driver.StepFrames(2);
    EXPECT_FALSE(GameNotifications::isInitialized);
}

}  // namespace
}  // namespace Game::Testing

/*
 * Ends level 1 with a chosen number of stars and follows the win panel from its opening to the way
 * out. No star gives the lose form; one or more give the win form, with a continue button that
 * sends newly earned stars to the menu and a retry button that needs a life. Touch input is off
 * while the panel opens, so tests wait for it before tapping. The banner and the chapter picture
 * are checked on the open panel.
 */
#include "scripts/ui/level/WinPanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "scripts/ads/AppLovinBannerController.h"
#include "scripts/core/Cfg.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/level/StarBehaviour.h"
#include "scripts/level/StarsBehaviour.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/scheme/StarsGiftData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/chapter/ChapterBackgrounds.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "sdk/overlay/AdPlaceholders.h"
#include "tests/scripts/ui/level/panels/LevelPopupsScene.h"
#include "tests/support/TestAds.h"

namespace Game::Testing {
namespace {

constexpr const char* Window = "Panels/FrontCanvas/WinPanel/Main/Window/";

// Level 1 ended by hand with a chosen score, by a player who has done its tutorial, so it is a
// plain level that ends in the win panel.
class WinPanelTest : public LevelPopupsScene {
protected:
    // Saved before Reboot, so that the restarted game reads the tutorial as done.
    WinPanelTest() {
        Profile::tutorialProgress->AddCompleted("TutorialFirstLevel");
        Profile::tutorialProgress->SaveLocal();
        Reboot();
    }

    // Needs a level in play that has no score yet, since the score is added to what is there. The
    // range holds the thresholds from one star up: three stars add range[2], and zero stars add
    // nothing, which also avoids the index -1.
    void EndWithStars(std::int32_t stars) {
        const auto range = LevelController::LevelData()->GetScoreRange(*Cfg::levelGoals, *Cfg::allGoals);
        LevelController::AddScore(stars == 0 ? 0 : range[stars - 1]);
        LevelController::CompleteLevel();
        driver().StepFrame();
    }
    WinPanel& Panel() { return *dynamic_cast<WinPanel*>(UI::WinPanel.behaviour.Get()); }
    // Also asked about the form that is hidden, so the lookup has to find inactive objects too.
    bool Active(const char* path) {
        return driver().FindAny(std::string(Window) + path)->ActiveInHierarchy();
    }
    int LitStars() {
        int lit = 0;
        // An empty slot in the list counts as an unlit star.
        for (const auto& star : Panel().stars->stars)
            lit += star && star->IsLit() ? 1 : 0;
        return lit;
    }
    // The opening is over and the stars, which light one after another, have all come.
    bool WaitForTouch() {
        // Input coming back marks the end of the opening, within at most 600 steps. The stars may
        // still be lighting then, hence the further two seconds, which pass before the result is
        // returned.
        const bool touch = driver().StepUntil([] { return Engine::EventSystem::IsEnabled(); }, 600);
        driver().StepSeconds(StarsSeconds);
        return touch;
    }
    static constexpr double StarsSeconds = 2;
};

TEST_F(WinPanelTest, NoStarShowsTheLoseFormWithoutCongratulationAfterItsDelay) {
    // Set before the level ends, so that banners are already on when the panel opens.
    TestSupport::TestAds::BannersFrom(1);
    EndWithStars(0);
    ASSERT_TRUE(UI::WinPanel.isShow);
    EXPECT_EQ(AppLovinBannerController::CurrentPlacement(), "finish_level_screen");
    EXPECT_EQ(AppLovinBannerController::CurrentPosition(), Scheme::PlacementPosition::BottomCenter);
    EXPECT_FALSE(Active("WinButtons"));
    EXPECT_TRUE(Active("LoseButtons"));
    EXPECT_TRUE(Active("LoseTooltip"));
    // The panel counts as shown at once but stays transparent: at 1.7 s alpha is still 0, at 2.0 s
    // it has begun to rise, so the delay ends between the two.
    driver().StepSeconds(1.7);
    EXPECT_EQ(Panel().mainContainer->Alpha(), 0.0f);
    driver().StepSeconds(0.3);
    EXPECT_GT(Panel().mainContainer->Alpha(), 0.0f);
    EXPECT_EQ(Panel().congratsContainer->Alpha(), 0.0f);
    ASSERT_TRUE(WaitForTouch());
    EXPECT_EQ(LitStars(), 0);
    ASSERT_TRUE(driver().Tap(std::string(Window) + "LoseButtons/BackButton"));
    driver().StepFrames(2);
    EXPECT_TRUE(UI::MainMenuPanel.isShow);
    EXPECT_FALSE(UI::WinPanel.isShow);
}

// The strip of the simulated bottom banner, as a window draws it, covers none of the panel's
// buttons, of the win form or the lose form, at the two window sizes players use.
TEST_F(WinPanelTest, TheBottomBannerCoversNoButtonOfThePanel) {
    auto& network = Sdk::SimulatedAdNetwork::Shared();
    // Placeholders is a local object that the shared network points to, so the overlay is taken
    // back at the end, before the object is destroyed.
    Sdk::AdPlaceholders placeholders(network);
    network.SetOverlay(&placeholders);
    TestSupport::TestAds::BannersFrom(1);
    EndWithStars(3);
    ASSERT_TRUE(UI::WinPanel.isShow);
    // Both sizes have the same 9:16 shape, so this compares scales and not proportions. The frames
    // after the change let the layout follow.
    for (const Engine::Vector2 size : {Engine::Vector2{540, 960}, Engine::Vector2{720, 1280}}) {
        SCOPED_TRACE(size.x);
        driver().Backend().SetScreenSize(size);
        driver().StepFrames(2);
        const auto strips = TestSupport::TestAds::BannerStrips();
        // One strip must exist before it is measured against the buttons; without it an empty
        // result would prove nothing.
        ASSERT_EQ(strips.size(), 1u);
        EXPECT_THAT(TestSupport::TestAds::ButtonsUnder(*strips[0], Panel().Object()), testing::IsEmpty());
    }
    network.SetOverlay(nullptr);
}

TEST_F(WinPanelTest, OnlyTheNewlyEarnedStarsFlyToTheMenu) {
    struct Case {
        std::int32_t before;
        std::int32_t now;
        std::int32_t flying;
        // Before the gift's first level its button is hidden and takes none.
        std::int32_t giftStart = 1;
    };
    // From 1 to 3 stars two fly, and from 3 to 3 none. The last two cases earn the same two stars,
    // but with the gift starting at level 99 there is no button for them to fly to.
    for (const Case& c : {Case{1, 3, 2}, Case{3, 3, 0}, Case{0, 2, 2}, Case{0, 2, 0, 99}}) {
        SCOPED_TRACE(testing::Message() << c.before << " to " << c.now << ", gift from " << c.giftStart);
        Cfg::starsGift->LevelStart = c.giftStart;
        ASSERT_TRUE(WaitForPlay());
        // The rounds share one profile, so this call has to replace the stored count: the second
        // case leaves 3 stars and the third begins again from 0.
        Profile::levels->AddLevelStars(1, c.before);
        EndWithStars(c.now);
        ASSERT_TRUE(WaitForTouch());
        EXPECT_EQ(LitStars(), c.now);
        ASSERT_TRUE(driver().Tap(std::string(Window) + "WinButtons/ContinueButton"));
        // Counted right after the tap, while the stars are still on their way; the three seconds
        // below let them land and the win panel close.
        EXPECT_EQ(Panel().StarsLeft(), c.flying);
        EXPECT_TRUE(UI::MainMenuPanel.isShow);
        driver().StepSeconds(3);
        EXPECT_FALSE(UI::WinPanel.isShow);
        EXPECT_EQ(Profile::levels->GetLevelStars(1), std::max(c.before, c.now));
        UI::MainMenuPanel.Close();
        // Restarts level 1 for the WaitForPlay at the head of the next round.
        ASSERT_TRUE(LevelController::TryPlayLevel(1));
    }
}

TEST_F(WinPanelTest, RetryWithoutLivesWaitsForALifeFromTheNoLivesPanel) {
    EndWithStars(1);
    ASSERT_TRUE(WaitForTouch());
    // The lives are taken away after the win, so the retry is the first thing to miss one.
    SetLives(0);
    SetCoins(1000);
    ASSERT_TRUE(driver().Tap(std::string(Window) + "WinButtons/RetryButton"));
    driver().StepFrames(2);
    EXPECT_TRUE(UI::NoLivesPanel.isShow);
    // The win panel waits beneath the offer; the refill then closes it and starts the level with
    // no second tap on retry.
    EXPECT_TRUE(UI::WinPanel.isShow);
    ASSERT_TRUE(TapIn("NoLivesPanel", "Bottom/RefillButton"));
    EXPECT_FALSE(UI::WinPanel.isShow);
    EXPECT_TRUE(LevelController::IsLevelPlaying());
    EXPECT_TRUE(UI::LevelPanel.isShow);
}

TEST_F(WinPanelTest, AChaptersLastLevelKeepsItsPictureUntilTheNextChapterIsEntered) {
    LevelsManager& levels = LevelsManager::Instance();
    // Taken before the level is won, because winning the chapter's last level moves the current
    // chapter on.
    const Scheme::ChapterData& first = levels.GetCurrentChapter();
    ASSERT_TRUE(first.levels && !first.levels->empty());
    const std::int32_t last = first.levels->back().level;
    for (const std::int32_t played : {last, last + 1}) {
        SCOPED_TRACE(played);
        UI::LevelPanel.Close();
        driver().StepFrames(2);
        // The test jumps to a level the player has not reached, so the progress is moved along
        // with it.
        Profile::levels->data->currentLevel = played;
        ASSERT_TRUE(LevelController::TryPlayLevel(played));
        ASSERT_TRUE(WaitForPlay());
        EndWithStars(1);
        // After the last level the picture must still be the old chapter's, although the current
        // chapter has moved on; one level later it must be the current one's. The inequality
        // proves that two different chapters are being told apart.
        const Scheme::ChapterData& shown = played == last ? first : levels.GetCurrentChapter();
        EXPECT_NE(&shown, played == last ? &levels.GetCurrentChapter() : &first);
        EXPECT_EQ(Panel().backgroundImage->GetSprite(), ChapterBackgrounds::Get(shown));
        UI::WinPanel.Close();
        driver().StepFrames(2);
    }
}

}  // namespace
}  // namespace Game::Testing

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "engine/ui/EventSystem.h"
#include "libs/tav/PanelManager.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/level/CardField.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/level/StarBehaviour.h"
#include "scripts/level/StarsBehaviour.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/LevelPanel.h"
#include "scripts/ui/level/WinPanel.h"
#include "tests/support/TestFolder.h"
#include "tests/support/game/GameFixture.h"
#include "tests/support/play/TestPlayer.h"
#include "tests/support/play/TutorialGuide.h"

namespace Game {
namespace {

constexpr const char* WinButtons = "Panels/FrontCanvas/WinPanel/Main/Window/WinButtons/";
// Draws after which the test player clears the tutorial levels and the third level.
constexpr std::uint32_t TutorialDraws = 4;
// The input board's default length.
constexpr std::size_t MaxWordLetters = 9;

// The whole game on one store file, played through the screens by the test player.
class EndToEndTest : public ::testing::Test {
protected:
    EndToEndTest() : game(folder.StoreFile()) {}

    TestSupport::FrameDriver& Driver() { return game.Driver(); }

    // A new host on the same store, dealing the same letters on every run.
    void Boot(std::uint32_t draws = TestSupport::TestPlayer::UsualDraws) {
        game.Boot();
        TestSupport::TestPlayer::RepeatTheDraws(draws);
    }

    // A new host, up to its first screen.
    void BootToFirstScreen() {
        Boot();
        ASSERT_TRUE(game.StepUntilStarted());
        Driver().StepFrame();
    }

    void StartAtLevel(std::int32_t level) {
        BootToFirstScreen();
        Profile::levels->data->currentLevel = level;
        Profile::levels->SaveLocal();
        BootToFirstScreen();
    }

    static std::int32_t PlayingLevel() {
        return UI::LevelPanel.isShow && LevelController::LevelData() ? LevelController::LevelData()->level
                                                                     : 0;
    }

    // Plays the running level to its end, checks the win panel's stars and continues to the menu.
    void WinAndContinue() {
        const std::int32_t level = PlayingLevel();
        ASSERT_NE(level, 0);
        TestSupport::TestPlayer player(Driver());
        ASSERT_TRUE(player.PlayLevel())
            << "stuck on level " << level << " after " << player.Words().size() << " words";
        ASSERT_TRUE(Driver().StepUntil([] { return UI::WinPanel.isShow; }));
        // The congratulation, then the score and the stars; touch comes back at the end.
        ASSERT_TRUE(Driver().StepUntil([] { return Engine::EventSystem::IsEnabled(); }, 600));
        EXPECT_FALSE(UI::LevelPanel.isShow);
        // The stars light one after another.
        Driver().StepSeconds(2);

        const std::int32_t score = LevelController::CurrentLevelScore();
        const std::int32_t earned =
            LevelController::LevelData()->GetStarsCount(score, *Cfg::levelGoals, *Cfg::allGoals);
        ASSERT_GE(earned, 1) << "score " << score;
        auto* panel = dynamic_cast<WinPanel*>(UI::WinPanel.behaviour.Get());
        ASSERT_NE(panel, nullptr);
        std::int32_t lit = 0;
        for (const auto& star : panel->stars->stars)
            lit += star->IsLit() ? 1 : 0;
        EXPECT_EQ(lit, earned);
        EXPECT_EQ(Profile::levels->GetLevelStars(level), earned);

        ASSERT_TRUE(Driver().Tap(std::string(WinButtons) + "ContinueButton"));
        ASSERT_TRUE(Driver().StepUntil([] { return !UI::WinPanel.isShow; }, 120));
        EXPECT_TRUE(UI::MainMenuPanel.isShow);
        EXPECT_EQ(Tav::PanelManager::GetTopPanel(), &UI::MainMenuPanel);
        Driver().StepSeconds(3);
        EXPECT_EQ(Profile::levels->CurrentLevel(), level + 1);
        EXPECT_TRUE(Engine::EventSystem::IsEnabled());
    }

    TestSupport::TestFolder folder;
    TestSupport::GameFixture game;
};

TEST_F(EndToEndTest, ANewPlayerFollowsTheTutorialsIntoLevelTwoAndOnToAWonLevel) {
    Boot(TutorialDraws);
    Driver().StepFrame();
    EXPECT_TRUE(UI::PreloaderPanel.isShow);
    ASSERT_TRUE(game.StepUntilStarted());
    Driver().StepFrame();
    EXPECT_FALSE(UI::PreloaderPanel.isShow);
    ASSERT_EQ(PlayingLevel(), 1);

    // The first level is the tutorial's: it scores nothing and hands straight over to the second.
    TestSupport::TutorialGuide guide(Driver());
    ASSERT_TRUE(guide.Follow());
    ASSERT_TRUE(Driver().StepUntil([] { return PlayingLevel() == 2; }, 600));
    EXPECT_FALSE(UI::WinPanel.isShow);
    EXPECT_EQ(Profile::levels->CurrentLevel(), 2);
    // The profile saves on the next tick.
    Driver().StepSeconds(1);

    // The next start opens level two, whose tutorial runs again from its start.
    Boot(TutorialDraws);
    ASSERT_TRUE(game.StepUntilStarted());
    Driver().StepFrame();
    EXPECT_EQ(Profile::levels->CurrentLevel(), 2);
    EXPECT_EQ(PlayingLevel(), 2);
    EXPECT_FALSE(UI::MainMenuPanel.isShow);
    TestSupport::TutorialGuide secondGuide(Driver());
    ASSERT_TRUE(secondGuide.Follow());
    TestSupport::TestPlayer player(Driver());
    for (int move = 0; move < 100 && PlayingLevel() == 2 && LevelPanel::instance->field->AnyCardsLeft();
         ++move)
        ASSERT_TRUE(player.PlayMove());
    ASSERT_TRUE(Driver().StepUntil([] { return PlayingLevel() == 3; }, 600));

    // Level three is a plain level: its tutorial only shows the stars after the first word.
    TestSupport::TestPlayer third(Driver());
    for (int move = 0; move < 20 && third.Words().empty(); ++move)
        ASSERT_TRUE(third.PlayMove());
    ASSERT_TRUE(secondGuide.Follow());
    WinAndContinue();
    // The menu at level four starts leading to its level button.
    EXPECT_EQ(secondGuide.Steps(), (std::vector<int>{6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(EndToEndTest, ALaterLevelIsPlayedFromTheMenuThroughThePreLevelPopupAndWon) {
    StartAtLevel(5);
    ASSERT_TRUE(UI::MainMenuPanel.isShow);
    ASSERT_TRUE(Driver().Tap("Panels/FrontCanvas/MainMenuPanel/LevelButton"));
    ASSERT_TRUE(Driver().StepUntil([] { return UI::PrelevelPanel.isShow; }, 30));
    ASSERT_TRUE(Driver().Tap("Panels/FrontCanvas/PrelevelPanel/Window/PlayButton"));
    ASSERT_TRUE(Driver().StepUntil([] { return PlayingLevel() == 5; }, 30));
    EXPECT_FALSE(UI::PrelevelPanel.isShow);
    EXPECT_FALSE(UI::MainMenuPanel.isShow);
    WinAndContinue();
}

// The first menu level after the level screen's own that one word cannot clear, with no card
// lying on another.
std::int32_t ALevelLongerThanAWord() {
    for (std::int32_t level = 4;; ++level) {
        const auto data = LevelsManager::Instance().GetLevel(level);
        if (!data)
            return 0;
        std::set<std::pair<std::int32_t, std::int32_t>> places;
        for (const auto& card : *data->cards)
            places.emplace(card.x, card.y);
        if (data->cards->size() > MaxWordLetters && places.size() == data->cards->size())
            return level;
    }
}

TEST_F(EndToEndTest, AHostDroppedMidLevelComesBackWithTheLifeSpentAndTheLevelUnchanged) {
    BootToFirstScreen();
    const std::int32_t level = ALevelLongerThanAWord();
    ASSERT_NE(level, 0);
    StartAtLevel(level);
    ASSERT_TRUE(UI::MainMenuPanel.isShow);
    const std::int32_t lives = Profile::items->GetCount(ProfileItems::Lives);
    // As the pre-level popup's play button starts it.
    TestSupport::TutorialGuide guide(Driver());
    ASSERT_TRUE(LevelController::TryPlayLevel(level));
    UI::MainMenuPanel.Close();
    // The level's first lock card is explained first.
    ASSERT_TRUE(guide.WaitForTip());
    guide.TapOk();
    ASSERT_TRUE(Driver().StepUntil([] { return !UI::LevelTutorialPanel.isShow; }, 60));
    Driver().StepSeconds(1);
    TestSupport::TestPlayer player(Driver());
    // Draws until a word fits, then that one word.
    for (int move = 0; move < 20 && player.Words().empty(); ++move)
        ASSERT_TRUE(player.PlayMove());
    ASSERT_EQ(player.Words().size(), 1u);
    Driver().StepSeconds(2);
    ASSERT_TRUE(LevelController::IsLevelPlaying());

    // No quit, no pause: the next host simply starts on the same store.
    BootToFirstScreen();
    EXPECT_TRUE(UI::MainMenuPanel.isShow);
    EXPECT_EQ(PlayingLevel(), 0);
    EXPECT_EQ(Profile::levels->CurrentLevel(), level);
    EXPECT_EQ(Profile::items->GetCount(ProfileItems::Lives), lives - 1);
}

}  // namespace
}  // namespace Game

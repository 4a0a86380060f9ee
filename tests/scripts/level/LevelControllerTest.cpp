// The level controller with fixture chapters on the shell's panels: starting a level, the life
// and its recovery clock, the play timer, words and score, and the ends of a level with what each
// writes and sends on both statistics buses.

#include "scripts/level/LevelController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/GameObject.h"
#include "libs/core/Stats.h"
#include "libs/tav/PanelManager.h"
#include "libs/tav/ShowData.h"
#include "scripts/ads/AdsController.h"
#include "scripts/core/Application.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/feature/glossary/GlossaryManager.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfileProgress.h"
#include "scripts/profile/ProfileStats.h"
#include "scripts/profile/features/StarsGiftProgress.h"
#include "scripts/scheme/AdsConfigData.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/scheme/ProfileItemsData.h"
#include "scripts/scheme/StarsGiftData.h"
#include "scripts/stats/LevelExitStatEvent.h"
#include "scripts/stats/LevelOpenStatEvent.h"
#include "scripts/stats/LevelUpEvent.h"
#include "scripts/ui/PanelsRoot.h"
#include "scripts/ui/Screens.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/WinPanel.h"
#include "tests/engine/ui/support/UiFrameSetup.h"
#include "tests/scripts/level/LevelsTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/frame/FrameDriver.h"

namespace Game {
namespace {

using Feature::ExplanatoryDictionary::GlossaryManager;
using TestSupport::LogCapture;

class LevelControllerTest : public LevelsTest {
protected:
    LevelControllerTest() {
        WriteChapters("En", 16, 4);
        LevelsManager::Instance().Initialize();
        Cfg::levelGoals.emplace();  // no goals: the thresholds are 1, 2 and 3 points
        Cfg::allGoals.emplace();
        Cfg::ads.emplace();
        Scheme::StarsGiftData& gift = Cfg::starsGift.emplace();
        gift.LevelStart = 1;
        gift.GiftStages.emplace().push_back({1, 10, 100});

        Screens::Register();
        Engine::GameObject::Create("Application")->AddComponent<Application>();
        PanelsRoot::Build();
        WinPanel::Install();
        // What the win panel is shown with, on its way there.
        const auto showWinPanel = LevelController::showWinPanel;
        LevelController::showWinPanel = [this, showWinPanel](const Scheme::LevelData& level,
                                                             bool isItCurrentLevel) {
            winPanelShows.emplace_back(level.level, isItCurrentLevel);
            showWinPanel(level, isItCurrentLevel);
        };
        GlossaryManager::Instance().Initialize();
        driver.StepFrame();

        VardixGames::Core::Stats::Add(Engine::Delegate<void(const VardixGames::Core::StatEvent&)>(
            [this](const VardixGames::Core::StatEvent& e) {
                if (e.GetName() != "balance_change") {
                    events.push_back(e.GetName());
                }
            }));
        VardixGames::Core::Stats::Add<LevelUpEvent>([this](const LevelUpEvent& e) { levelUps.push_back(e); });
        VardixStats::onStats.Add(Engine::Delegate<void(const VardixStatEvent&)>(
            [this](const VardixStatEvent& e) { vardixEvents.push_back(e.GetName()); }));
        VardixStats::onStats.Add<LevelExitStatEvent>(
            [this](const LevelExitStatEvent& e) { levelExits.push_back(e); });
        VardixStats::onStats.Add<LevelOpenStatEvent>(
            [this](const LevelOpenStatEvent& e) { levelOpens.push_back(e); });
        LevelController::OnFinishLevel.Add([this](bool won) { finishes.push_back(won); });
    }

    // Starts the level as the pre-level popup would and ends the deal.
    void Play(std::int32_t level) {
        ASSERT_TRUE(LevelController::TryPlayLevel(level));
        LevelController::BeginLevel();
    }

    // The level's words give their points through the cards reaching the score.
    static void Score(std::int32_t points) {
        LevelController::ApplyWord("CAT", points, "cipher");
        LevelController::AddScore(points);
    }

    static void SetNoGoal() {
        LevelController::SetExtraGoalResult(std::make_shared<Scheme::ExtraGoalResult>());
    }

    static void SetMetGoal() {
        Scheme::ExtraGoalResult result;
        result.goalData = Scheme::ExtraGoalData{};
        result.goalData->type = Scheme::ExtraGoalType::Score;
        result.goalData->required = 1;
        result.current = 1;
        LevelController::SetExtraGoalResult(std::make_shared<Scheme::ExtraGoalResult>(result));
    }

    static std::int32_t Lives() { return Profile::items->GetCount(ProfileItems::Lives); }
    static Engine::DateTime RecoveryStart() { return Profile::items->data->lifeRecoveryStart; }

    // The level and flag of the one show of the win panel, which is on screen; level 0 otherwise.
    std::pair<std::int32_t, bool> WinPanelShown() const {
        return UI::WinPanel.isShow && winPanelShows.size() == 1 ? winPanelShows.front()
                                                                : std::make_pair(0, false);
    }

    std::vector<std::string> events;
    std::vector<std::string> vardixEvents;
    std::vector<LevelUpEvent> levelUps;
    std::vector<LevelExitStatEvent> levelExits;
    std::vector<LevelOpenStatEvent> levelOpens;
    std::vector<bool> finishes;
    std::vector<std::pair<std::int32_t, bool>> winPanelShows;
};

TEST_F(LevelControllerTest, AWinOfTheCurrentLevelWritesEverythingInOrder) {
    SetCurrentLevel(5);
    GlossaryManager::Instance().Cache.emplace_back();

    Play(5);
    EXPECT_TRUE(UI::LevelPanel.isShow);
    EXPECT_NE(LevelController::LevelPanel(), nullptr);
    EXPECT_TRUE(GlossaryManager::Instance().Cache.empty());
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Profile::items->GetVisibleAmountOfLives(), 5);
    EXPECT_EQ(Profile::levels->data->triesCount, 1);
    ASSERT_EQ(levelOpens.size(), 1U);
    EXPECT_EQ(levelOpens[0].levelName, "5");
    EXPECT_EQ(levelOpens[0].retryCount, 1);

    LevelController::AddSpentItem(ProfileItems::BoosterHammer, 1);
    LevelController::AddSpentItem(ProfileItems::Coins, 150);
    Score(2);
    LevelController::ApplyWord("DOG", 1, "cipher");
    LevelController::AddScore(1);
    SetNoGoal();
    driver.StepSeconds(3.5);
    LevelController::CompleteLevel();

    EXPECT_EQ(events, (std::vector<std::string>{"startLevel", "finishLevel", "level_up"}));
    EXPECT_EQ(vardixEvents, (std::vector<std::string>{"level_open", "level_exit"}));
    ASSERT_EQ(levelExits.size(), 1U);
    EXPECT_EQ(levelExits[0].status, "win");
    EXPECT_TRUE(levelExits[0].result);
    EXPECT_EQ(levelExits[0].progress, 3);
    EXPECT_EQ(levelExits[0].spendBucks, 150);
    EXPECT_EQ(levelExits[0].spendLightning, 1);
    EXPECT_EQ(levelExits[0].spendWarehouse, 0);
    EXPECT_EQ(levelExits[0].levelTime, 3);
    EXPECT_EQ(levelExits[0].retryCount, 1);
    ASSERT_EQ(levelUps.size(), 1U);
    EXPECT_EQ(levelUps[0].level, 5);
    EXPECT_EQ(levelUps[0].lives, 5);
    EXPECT_EQ(levelUps[0].score, 3);
    EXPECT_EQ(levelUps[0].stars, 3);
    EXPECT_EQ(levelUps[0].rating, 30);
    EXPECT_FALSE(levelUps[0].extraGoal);

    EXPECT_EQ(Profile::levels->CurrentLevel(), 6);
    EXPECT_EQ(Profile::levels->GetLevelStars(5), 3);
    EXPECT_EQ(LevelController::StarsDiff(), 3);
    EXPECT_EQ(Profile::progress->data->rating, 30);
    EXPECT_EQ(Profile::starsGiftProgress->data->Stars, 3);
    EXPECT_EQ(Profile::stats->data->numberOfFoundWordsByLength->at(3), 2);
    EXPECT_EQ(Lives(), 5);
    EXPECT_FALSE(LevelController::IsLevelPlaying());
    EXPECT_EQ(WinPanelShown(), std::make_pair(5, true));
    EXPECT_EQ(finishes, std::vector<bool>{true});
}

TEST_F(LevelControllerTest, AReplayedLevelStoresBetterStarsWithoutMovingTheCurrentLevel) {
    SetCurrentLevel(10);
    Profile::levels->AddLevelStars(5, 1);

    Play(5);
    Score(3);
    SetNoGoal();
    LevelController::CompleteLevel();

    EXPECT_EQ(Profile::levels->data->triesCount, 0);
    EXPECT_TRUE(levelUps.empty());
    EXPECT_EQ(levelOpens[0].retryCount, 0);
    EXPECT_EQ(Profile::levels->CurrentLevel(), 10);
    EXPECT_EQ(Profile::levels->GetLevelStars(5), 3);
    EXPECT_EQ(LevelController::StarsDiff(), 2);
    EXPECT_EQ(Profile::progress->data->rating, 20);
    EXPECT_EQ(Profile::starsGiftProgress->data->Stars, 2);
    EXPECT_EQ(WinPanelShown(), std::make_pair(5, false));
}

TEST_F(LevelControllerTest, RatingComesFromBetterStarsAndAFirstMetExtraGoal) {
    enum class Goal { NotSet, None, Met, MetBefore };
    struct Case {
        const char* name;
        std::int32_t storedStars;
        std::int32_t score;
        Goal goal;
        std::int32_t rating;
        std::int32_t storedAfter;
    };
    const Case cases[] = {
        {"equal stars and a first met goal", 3, 3, Goal::Met, 10, 3},
        {"equal stars and a goal met before", 3, 3, Goal::MetBefore, 0, 3},
        {"one star better, no goal", 2, 3, Goal::None, 10, 3},
        {"fewer stars than stored", 3, 1, Goal::None, 0, 3},
        {"no tracker set", 1, 3, Goal::NotSet, 20, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCurrentLevel(5);
        Profile::progress->data->rating = 0;
        Profile::levels->AddLevelStars(5, c.storedStars);
        if (c.goal == Goal::MetBefore) {
            Profile::levels->AddLevelExtraGoal(5);
        }
        Play(5);
        Score(c.score);
        if (c.goal == Goal::None) {
            SetNoGoal();
        } else if (c.goal != Goal::NotSet) {
            SetMetGoal();
        }
        LevelController::CompleteLevel();

        EXPECT_EQ(Profile::progress->data->rating, c.rating);
        EXPECT_EQ(levelUps.back().rating, c.rating);
        EXPECT_EQ(Profile::levels->GetLevelStars(5), c.storedAfter);
        EXPECT_EQ(LevelController::StarsDiff(), std::max(0, c.score - c.storedStars));
    }
}

TEST_F(LevelControllerTest, FullLivesHoldTheRecoveryDuringPlayAndALossRestartsIt) {
    driver.SetFrameTime(1.0);
    ASSERT_FALSE(Profile::items->LifeRecoveryStarted());

    Play(1);
    EXPECT_EQ(RecoveryStart(), Profile::events->GetTime());
    driver.StepSeconds(30 * 60 + 5);
    // Held within the last minute, so the spent life cannot come back during play.
    EXPECT_LE((Profile::events->GetTime() - RecoveryStart()).TotalSeconds(), 60.0);
    Profile::items->UpdateLives();
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Profile::items->GetVisibleAmountOfLives(), 5);

    driver.StepSeconds(20);
    LevelController::FinishLevel();
    EXPECT_EQ(RecoveryStart(), Profile::events->GetTime());
    EXPECT_EQ(Lives(), 4);
    driver.StepSeconds(2 * 60);
    EXPECT_EQ(RecoveryStart(), Profile::events->GetTime() - Engine::TimeSpan::FromSeconds(120));
}

TEST_F(LevelControllerTest, AWinGivesTheLifeBackAndLeavesTheRecoveryStopped) {
    Play(1);
    Score(3);
    SetNoGoal();
    LevelController::CompleteLevel();

    EXPECT_EQ(Lives(), 5);
    EXPECT_FALSE(Profile::items->LifeRecoveryStarted());
}

TEST_F(LevelControllerTest, ARunningRecoveryGoesOnThroughTheLevel) {
    Profile::items->data->storage->set(ProfileItems::Lives, 3);
    Profile::items->StartLifeRecovery();
    const Engine::DateTime started = RecoveryStart();
    driver.SetFrameTime(1.0);

    Play(1);
    driver.StepSeconds(5 * 60);
    EXPECT_EQ(RecoveryStart(), started);
    Score(3);
    SetNoGoal();
    LevelController::CompleteLevel();
    EXPECT_EQ(Lives(), 3);
    EXPECT_EQ(RecoveryStart(), started);
}

TEST_F(LevelControllerTest, AClearWithoutStarsIsALoss) {
    SetCurrentLevel(5);
    Play(5);
    SetNoGoal();
    LevelController::CompleteLevel();

    EXPECT_EQ(events, (std::vector<std::string>{"startLevel", "exittLevel", "finishLevel"}));
    EXPECT_EQ(vardixEvents, (std::vector<std::string>{"level_open", "level_exit"}));
    EXPECT_EQ(levelExits[0].status, "lose");
    EXPECT_FALSE(levelExits[0].result);
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Profile::levels->data->currentLevelFails, 1);
    EXPECT_EQ(Profile::levels->CurrentLevel(), 5);
    EXPECT_FALSE(LevelController::IsLevelPlaying());
    EXPECT_EQ(WinPanelShown(), std::make_pair(5, true));
    EXPECT_EQ(finishes, std::vector<bool>{false});
}

TEST_F(LevelControllerTest, TheTutorialsOfTheFirstTwoLevelsHandOverToTheNextLevel) {
    for (std::int32_t level : {1, 2}) {
        SCOPED_TRACE(level);
        SetCurrentLevel(level);
        Play(level);
        LevelController::SetTutorialLevel(true);
        Score(3);
        LevelController::CompleteLevel();

        EXPECT_EQ(Profile::levels->CurrentLevel(), level + 1);
        EXPECT_EQ(Profile::levels->GetLevelStars(level), 0);
        EXPECT_EQ(levelUps.back().score, 0);
        EXPECT_EQ(levelUps.back().stars, 0);
        ASSERT_NE(LevelController::LevelData(), nullptr);
        EXPECT_EQ(LevelController::LevelData()->level, level + 1);
        EXPECT_TRUE(LevelController::IsLevelPlaying());
        EXPECT_FALSE(LevelController::IsTutorialLevel());
        EXPECT_TRUE(UI::LevelPanel.isShow);
        EXPECT_TRUE(winPanelShows.empty());
        EXPECT_TRUE(finishes.empty());
        LevelController::FinishLevel();
        finishes.clear();
    }
    // From level 3 on the flag changes nothing.
    SetCurrentLevel(3);
    Play(3);
    LevelController::SetTutorialLevel(true);
    Score(3);
    LevelController::CompleteLevel();
    EXPECT_EQ(WinPanelShown(), std::make_pair(3, true));
    EXPECT_EQ(Profile::levels->GetLevelStars(3), 3);
}

TEST_F(LevelControllerTest, LeavingALevelAsksForTheExitInterstitialFromItsPlacementOn) {
    AdsController::ToggleWarnings();
    Application::isStarted = true;
    // Without a loaded "ads" record the placement is its default, 20.
    struct Case {
        std::optional<std::int32_t> placement;
        std::int32_t level;
        bool asked;
    };
    for (const Case& c : {Case{20, 19, false}, Case{20, 20, true}, Case{20, 21, true}, Case{22, 21, false},
                          Case{22, 22, true}, Case{std::nullopt, 19, false}, Case{std::nullopt, 20, true}}) {
        SCOPED_TRACE(testing::Message() << c.placement.value_or(0) << " " << c.level);
        if (c.placement)
            Cfg::ads.emplace().interstitial->exitLevelPlacement = *c.placement;
        else
            Cfg::ads.reset();
        Profile::items->SetCountByCheat(ProfileItems::Lives, 5);
        Play(c.level);
        LogCapture log;
        LevelController::FinishLevel();
        EXPECT_EQ(log.Contains(Engine::LogLevel::Warning, "Interstitial:LevelExit"), c.asked);
    }
    Cfg::ads.emplace();
    Play(3);
    Score(3);
    SetNoGoal();
    LogCapture log;
    LevelController::CompleteLevel();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Interstitial:LevelCompleted"));
    Application::isStarted = false;
}

TEST_F(LevelControllerTest, NoLifeOrNoLevelStartsNothing) {
    struct Case {
        const char* name;
        std::int32_t lives;
        std::int32_t level;
    };
    for (const Case& c : {Case{"no lives", 0, 1}, Case{"no such level", 5, 0}}) {
        SCOPED_TRACE(c.name);
        Profile::items->data->storage->set(ProfileItems::Lives, c.lives);
        EXPECT_FALSE(LevelController::TryPlayLevel(c.level));
        EXPECT_EQ(Lives(), c.lives);
        EXPECT_EQ(LevelController::LevelData(), nullptr);
        EXPECT_FALSE(LevelController::IsLevelPlaying());
        EXPECT_FALSE(UI::LevelPanel.isShow);
        EXPECT_TRUE(events.empty());
        EXPECT_TRUE(vardixEvents.empty());
        EXPECT_EQ(Profile::levels->data->triesCount, 0);
    }
}

TEST_F(LevelControllerTest, WordHandlersSeeTheNewCodeTheEarlierWordsAndTheScoreWithoutTheWord) {
    Play(1);
    Score(4);
    std::vector<std::string> seen;
    LevelController::OnWordApply.Add([&](const std::string& word, std::int32_t score) {
        seen.push_back(word + " " + std::to_string(score) + " " + LevelController::CipherString() + " " +
                       std::to_string(LevelController::AppliedWordsCount()) + " " +
                       std::to_string(LevelController::CurrentLevelScore()));
    });
    std::vector<std::int32_t> totals;
    LevelController::OnScore.Add([&](std::int32_t total) { totals.push_back(total); });

    LevelController::ApplyWord("DOG", 5, "c-dog");
    LevelController::AddScore(2);
    LevelController::AddScore(3);

    EXPECT_EQ(seen, std::vector<std::string>{"DOG 5 c-dog 1 4"});
    EXPECT_EQ(totals, (std::vector<std::int32_t>{6, 9}));
    EXPECT_EQ(LevelController::AppliedWordsCount(), 2);
}

TEST_F(LevelControllerTest, TheChaptersWordAssistanceOffersTheLevelsOwnWordsFirst) {
    Cfg::dictionary.emplace("ACT\nGOD\nDOG\n");
    WriteChapter("En", 1, {1, 2, 3, 4}, true);
    WriteAsset("Levels/En/chapter_1.json",
               R"({"chapterId":1,"wordScenarioAssistance":true,"levels":[{"level":1,"words":["CAT","DOG"]},)"
               R"({"level":2,"words":[]},{"level":3},{"level":4}]})");
    LevelsManager::Instance().Initialize();
    struct Case {
        std::int32_t level;
        const char* word;
    };
    // Level 1: its own "DOG", which need not start with the board's letter; the other chapter
    // and a level without words: the first word of the list that starts like the board.
    for (const Case& c : {Case{1, "DOG"}, Case{2, "GOD"}, Case{5, "GOD"}}) {
        SCOPED_TRACE(c.level);
        Play(c.level);
        std::string word = "stale";
        EXPECT_TRUE(LevelController::CanMakeWord(word, "G", "OD"));
        EXPECT_EQ(word, c.word);
        LevelController::FinishLevel();
    }
    std::string word;
    EXPECT_FALSE(LevelController::CanMakeWord(word, "X", "Y"));
    EXPECT_EQ(word, "");
}

TEST_F(LevelControllerTest, ActivePlayStopsDuringTheDealAndUnderAPopup) {
    driver.SetFrameTime(0.25);
    ASSERT_TRUE(LevelController::TryPlayLevel(1));
    driver.StepSeconds(5);
    LevelController::BeginLevel();
    EXPECT_FALSE(LevelController::IsPaused());
    driver.StepSeconds(3);
    UI::SettingsPanel.Show({true});
    driver.StepSeconds(4);
    UI::SettingsPanel.Close();
    driver.StepSeconds(2);
    LevelController::SetPaused(true);
    driver.StepSeconds(2);
    LevelController::FinishLevel();

    ASSERT_EQ(levelExits.size(), 1U);
    EXPECT_EQ(levelExits[0].levelTime, 5);
}

TEST_F(LevelControllerTest, ATestLevelIsShownWithoutBeingPlayed) {
    EXPECT_FALSE(LevelController::PlayTestLevel(nullptr));
    const std::optional<Scheme::LevelData> level = LevelsManager::Instance().GetLevel(7);
    ASSERT_TRUE(LevelController::PlayTestLevel(&*level));

    EXPECT_TRUE(UI::LevelPanel.isShow);
    EXPECT_EQ(LevelController::LevelData()->level, 7);
    EXPECT_FALSE(LevelController::IsLevelPlaying());
    EXPECT_EQ(Lives(), 5);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(vardixEvents.empty());
    EXPECT_EQ(LevelController::GetEarnedRatingScore(), 0);
}

}  // namespace
}  // namespace Game

// The extra goal on its three screens: the level screen's tracker counting score, long words or
// seconds of play into the level's result; the pre-level popup's description and reward; the
// result panel's stamp and its coins, credited once per level.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/app/Host.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangText.h"
#include "scripts/level/ExtraGoalBehaviour.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/ui/level/ExtraGoalPrelevelBehaviour.h"
#include "scripts/ui/level/ExtraGoalResultsBehaviour.h"
#include "tests/scripts/level/LevelScreenFixture.h"

namespace Game::Testing {
namespace {

using Scheme::ExtraGoalData;
using Scheme::ExtraGoalType;

// Shared steps for the three views of the goal. They meet in the result held by LevelController:
// the tracker fills it during play and the result panel reads it, so a test of the panel can write
// it directly with SetResult and skip the play.
class ExtraGoalTest : public LevelScreenFixture {
protected:
    // The level screen with the level's extra goal, dealt and in play.
    ExtraGoalBehaviour& PlayWithGoal(std::optional<ExtraGoalData> goal) {
        // The goal is stored for level 7 before Play, so that the tracker finds it when the level
        // starts.
        SetLevelGoal(7, {10, 20, 30}, goal);
        Play(FixtureLevel());
        return *Screen().extraGoal;
    }

    static bool Shown(const Engine::Weak<Engine::GameObject>& object) { return object->ActiveSelf(); }
    // Which of running, success and fail shows.
    static std::string View(const ExtraGoalBehaviour& widget) {
        // Success is asked first and running last, so an end state is reported even if the running
        // container were still active.
        if (Shown(widget.successContainer))
            return "success";
        if (Shown(widget.failContainer))
            return "fail";
        return Shown(widget.goalContainer) ? "running" : "none";
    }
    // Reads the value passed to the text instead of the finished string, so the checks do not
    // depend on the wording of a language.
    static std::string Value(const VardixGames::Lang::LangText& text, const std::string& name) {
        return text.Key()->values->at(name).ToText();
    }

    std::int32_t Coins() const { return Profile::items->GetCount(ProfileItems::Coins); }

    // The level controller's result as the level screen left it, for the result panel.
    static void SetResult(ExtraGoalType type, std::int32_t required, std::int32_t current) {
        // The middle 0 is the word length, which matters to a WordsLength goal; success follows
        // from current against required.
        auto result = std::make_shared<Scheme::ExtraGoalResult>();
        result->goalData = ExtraGoalData{type, 0, required};
        result->current = current;
        LevelController::SetExtraGoalResult(result);
    }
};

TEST_F(ExtraGoalTest, AScoreGoalCountsDownToItsSuccess) {
    auto& widget = PlayWithGoal(ExtraGoalData{ExtraGoalType::Score, 0, 100});
    EXPECT_TRUE(Shown(widget.scoreContainer));
    EXPECT_FALSE(Shown(widget.timeContainer));
    EXPECT_EQ(widget.scoreLabel->GetText(), "100");
    widget.AddScore(60);
    EXPECT_EQ(widget.scoreLabel->GetText(), "40");
    EXPECT_EQ(View(widget), "running");
    // 60 + 50 = 110 passes the target by 10. The label stops at 0 instead of showing -10, while
    // the result keeps the full 110.
    widget.AddScore(50);
    EXPECT_EQ(widget.scoreLabel->GetText(), "0");
    EXPECT_EQ(View(widget), "success");
    // The level controller reads the same result.
    EXPECT_EQ(LevelController::ExtraGoalResult()->current, 110);
    EXPECT_TRUE(LevelController::ExtraGoalResult()->IsSuccess());
}

TEST_F(ExtraGoalTest, TheBoardsWordScoresReachTheScoreGoal) {
    auto& widget = PlayWithGoal(ExtraGoalData{ExtraGoalType::Score, 0, 1500});
    // Goes through the board rather than AddScore, so it also covers the way from an applied word
    // to the tracker. CAT brings 10: 1500 - 10 = 1490, shown with its thousands set apart.
    SpellAndApply(u"CAT");
    EXPECT_EQ(widget.scoreLabel->GetText(), "1 490");
}

TEST_F(ExtraGoalTest, AWordsGoalCountsOnlyLongWordsAndStopsAtItsNumber) {
    // Three words of at least 5 letters are needed.
    auto& widget = PlayWithGoal(ExtraGoalData{ExtraGoalType::WordsLength, 5, 3});
    EXPECT_EQ(Value(*widget.wordsDescLabel, "length"), "5");
    // Applies a word straight to the level controller, without the board; the score of 10 and the
    // cipher play no part in a words goal.
    auto apply = [](const char* word) { LevelController::ApplyWord(word, 10, "cipher"); };
    apply("CATS");
    EXPECT_EQ(Value(*widget.wordsLabel, "current"), "0");
    EXPECT_EQ(Value(*widget.wordsLabel, "total"), "3");
    // Exactly 5 letters is enough, in Latin and in Cyrillic alike, while CATS with 4 was passed
    // over.
    apply("HORSE");
    apply("ЁЖИКИ");
    EXPECT_EQ(Value(*widget.wordsLabel, "current"), "2");
    EXPECT_EQ(View(widget), "running");
    apply("CASTLES");
    EXPECT_EQ(View(widget), "success");
    // A fourth long word comes after the success. The label stays at 3 of 3, but the result goes
    // on counting, which is why current is 4 at the end.
    apply("GIRAFFE");
    EXPECT_EQ(Value(*widget.wordsLabel, "current"), "3");
    // A score of the applied words goes to a score goal only.
    widget.AddScore(100);
    EXPECT_EQ(LevelController::ExtraGoalResult()->current, 4);
}

TEST_F(ExtraGoalTest, ATimeGoalStandsWhilePausedOrInTheBackgroundAndFailsAtItsTime) {
    auto& widget = PlayWithGoal(ExtraGoalData{ExtraGoalType::Time, 0, 60});
    EXPECT_TRUE(Shown(widget.timeContainer));
    const auto counted = [] { return LevelController::ExtraGoalResult()->current; };
    driver.StepSeconds(10.0);
    const std::int32_t afterTen = counted();
    // Asks for at least 9 rather than exactly 10, since the last whole second may not have been
    // counted yet; later checks build on the value actually reached.
    EXPECT_GE(afterTen, 9);
    EXPECT_EQ(Value(*widget.timeLabel, "seconds"), std::to_string(60 - afterTen));

    // The level's pause and the host's pause are separate switches, and the clock must stand under
    // either one, so they are tried one after the other.
    LevelController::SetPaused(true);
    driver.StepSeconds(5.0);
    EXPECT_EQ(counted(), afterTen);
    LevelController::SetPaused(false);
    Engine::Host::SetPaused(true);
    driver.StepSeconds(5.0);
    EXPECT_EQ(counted(), afterTen);
    Engine::Host::SetPaused(false);

    // Waits for the count itself instead of a fixed time, with a bound so that a stopped clock
    // cannot hang the test.
    driver.StepUntil([&] { return counted() == 60; }, 60 * 70);
    EXPECT_EQ(View(widget), "fail");
    EXPECT_EQ(Value(*widget.timeLabel, "seconds"), "0");
    // Time that passes after the failure must not push the count beyond 60.
    driver.StepSeconds(3.0);
    EXPECT_EQ(counted(), 60);
}

TEST_F(ExtraGoalTest, ClearingTheFieldDecidesTheGoalAsItStands) {
    struct Case {
        ExtraGoalData goal;
        const char* view;
    };
    // After 3 seconds, the time goal is still within its 60 and becomes a success. The other two
    // stand at 0 of 1000 points and 0 of 3 words, so the same call turns them into failures.
    for (const Case& c :
         {Case{{ExtraGoalType::Time, 0, 60}, "success"}, Case{{ExtraGoalType::Score, 0, 1000}, "fail"},
          Case{{ExtraGoalType::WordsLength, 5, 3}, "fail"}}) {
        auto& widget = PlayWithGoal(c.goal);
        driver.StepSeconds(3.0);
        widget.CompleteLevel();
        EXPECT_EQ(View(widget), c.view) << static_cast<int>(c.goal.type);
        // Ends the level before the loop starts the next one with another goal.
        LevelController::FinishLevel();
    }
}

TEST_F(ExtraGoalTest, ALevelWithoutAGoalHidesTheTrackerAndCountsNothing) {
    auto& widget = PlayWithGoal(std::nullopt);
    EXPECT_FALSE(widget.Object().ActiveSelf());
    widget.AddScore(100);
    LevelController::ApplyWord("CASTLES", 10, "cipher");
    widget.CompleteLevel();
    // Even without a goal a result object exists, marked as having none, so its readers need to
    // ask HasNoGoal and not just test for null.
    ASSERT_NE(LevelController::ExtraGoalResult(), nullptr);
    EXPECT_TRUE(LevelController::ExtraGoalResult()->HasNoGoal());
    EXPECT_EQ(LevelController::ExtraGoalResult()->current, 0);
}

TEST_F(ExtraGoalTest, ATrackerNeverSetTakesScoresTicksAndTheEndWithoutAGoal) {
    Play(FixtureLevel());
    // This tracker is created by hand and gets no goal data, unlike the screen's own, so its
    // score, clock and completion paths all run with Data() null.
    auto* widget =
        Engine::GameObject::Create("Tracker", &Screen().Object())->AddComponent<ExtraGoalBehaviour>();
    widget->AddScore(10);
    driver.StepSeconds(2.0);
    widget->CompleteLevel();
    EXPECT_EQ(widget->Data(), nullptr);
}

TEST_F(ExtraGoalTest, ThePrelevelViewDescribesTheGoalAndItsReward) {
    Play(FixtureLevel());
    auto* widget = ExtraGoalPrelevelBehaviour::Build(Screen().Object(), 900);
    SetLevelGoal(7, {10, 20, 30}, ExtraGoalData{ExtraGoalType::Time, 0, 90});
    // Set reads the goal configured at that moment, so below, a changed goal shows after another
    // call of Set.
    widget->Set(FixtureLevel());
    EXPECT_EQ(widget->desc->Key()->id, "#extragoal_time");
    // The time is a text key nested in the description's values, and it receives the full 90
    // seconds, not 1 minute and 30.
    const auto* time = widget->desc->Key()->values->at("time").Key();
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->id, "#timer_dots");
    EXPECT_EQ(time->values->at("seconds").ToText(), "90");
    EXPECT_EQ(widget->prize->GetText(), "50");
    EXPECT_TRUE(widget->rewardHolder->ActiveSelf());
    EXPECT_FALSE(widget->doneHolder->ActiveSelf());

    SetLevelGoal(7, {10, 20, 30}, ExtraGoalData{ExtraGoalType::WordsLength, 5, 3});
    widget->Set(FixtureLevel());
    EXPECT_EQ(widget->desc->Key()->id, "#extragoal_words_length");
    EXPECT_EQ(Value(*widget->desc, "length"), "5");
    EXPECT_EQ(Value(*widget->desc, "words"), "3");

    SetLevelGoal(7, {10, 20, 30}, ExtraGoalData{ExtraGoalType::Score, 0, 200});
    widget->Set(FixtureLevel());
    EXPECT_EQ(Value(*widget->desc, "score"), "200");

    // Met before on this level: the done mark instead of the reward.
    Profile::levels->AddLevelExtraGoal(7);
    widget->Set(FixtureLevel());
    EXPECT_TRUE(widget->doneHolder->ActiveSelf());
    EXPECT_FALSE(widget->rewardHolder->ActiveSelf());

    // Called without a goal, this removes the one set before, and the whole widget hides.
    SetLevelGoal(7, {10, 20, 30});
    widget->Set(FixtureLevel());
    EXPECT_FALSE(widget->Object().ActiveSelf());
}

TEST_F(ExtraGoalTest, TheFirstSuccessOnALevelStampsAndFliesItsCoins) {
    Play(FixtureLevel());
    auto* widget = ExtraGoalResultsBehaviour::Build(Screen().Object(), 900);
    SetResult(ExtraGoalType::Score, 100, 120);
    int changes = 0;
    // Listens for the change event, to tell a silent credit from an announced one.
    Profile::items->OnChanged().Add([&changes] { ++changes; });
    const std::int32_t before = Coins();

    // Init credits the 50 coins and marks the level's goal as done at once, before any animation.
    // The count of changes stays 0, so whatever relies on the event does not learn of the coins
    // here.
    widget->Init(7, true);
    EXPECT_TRUE(widget->AddedReward());
    EXPECT_EQ(Coins(), before + 50);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(Profile::levels->IsLevelExtraGoalDone(7));
    EXPECT_FALSE(widget->successContainer->ActiveSelf());

    int done = 0;
    widget->PlayAnimation([&done] { ++done; });
    EXPECT_TRUE(widget->successContainer->ActiveSelf());
    // The stamp starts at four times its size and shrinks to 1. It is still under way after 0.2 s
    // and finished by 1.0 s, with the callback run exactly once.
    EXPECT_FLOAT_EQ(widget->successContainer->Transform().LocalScale().x, 4.0f);
    driver.StepSeconds(0.2);
    EXPECT_EQ(done, 0);
    driver.StepSeconds(0.8);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(widget->successContainer->Transform().LocalScale().x, 1.0f);
    EXPECT_TRUE(UI::GoodsReceivingPanel.isShow);
}

TEST_F(ExtraGoalTest, AReplayAfterSuccessStampsAgainWithoutCoins) {
    Play(FixtureLevel());
    // Marked before Init, which decides on the reward by this record; the result itself is a
    // success, as in the first-time case.
    Profile::levels->AddLevelExtraGoal(7);
    auto* widget = ExtraGoalResultsBehaviour::Build(Screen().Object(), 900);
    SetResult(ExtraGoalType::Score, 100, 120);
    const std::int32_t before = Coins();
    widget->Init(7, true);
    EXPECT_FALSE(widget->AddedReward());
    EXPECT_EQ(Coins(), before);
    int done = 0;
    widget->PlayAnimation([&done] { ++done; });
    EXPECT_TRUE(widget->successContainer->ActiveSelf());
    driver.StepSeconds(1.0);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(UI::GoodsReceivingPanel.isShow);
}

TEST_F(ExtraGoalTest, TheResultViewWithoutASuccessGoesOnAtOnce) {
    Play(FixtureLevel());
    struct Case {
        bool hasResult;
        bool goal;
        bool completed;
        bool widgetShown;
    };
    // The three cases are no result at all, a result without a goal, and a goal met with 120 of
    // 100 on a level that was not completed. The last keeps the widget visible but still counts as
    // no success.
    for (const Case& c :
         {Case{false, false, true, false}, Case{true, false, true, false}, Case{true, true, false, true}}) {
        auto* widget = ExtraGoalResultsBehaviour::Build(Screen().Object(), 900);
        // The result is written before Init in every case, so nothing left by Play decides the
        // outcome.
        if (!c.hasResult)
            LevelController::SetExtraGoalResult(nullptr);
        else if (!c.goal)
            LevelController::SetExtraGoalResult(std::make_shared<Scheme::ExtraGoalResult>());
        else
            SetResult(ExtraGoalType::Score, 100, 120);
        const std::int32_t before = Coins();
        widget->Init(7, c.completed);
        EXPECT_EQ(widget->Object().ActiveSelf(), c.widgetShown);
        EXPECT_FALSE(widget->IsSuccess());
        int done = 0;
        widget->PlayAnimation([&done] { ++done; });
        // No time is stepped after PlayAnimation, so the callback must have run inside the call.
        EXPECT_EQ(done, 1);
        EXPECT_EQ(Coins(), before);
        // An uncompleted level must not use up the reward: the goal stays open for a later
        // success.
        EXPECT_FALSE(Profile::levels->IsLevelExtraGoalDone(7));
    }
}

}  // namespace
}  // namespace Game::Testing

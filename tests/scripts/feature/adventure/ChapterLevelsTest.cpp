// A chapter's level cells: lock, stars, the done background, the extra-goal marks and the
// hard-level label, and a tap on a reached level into its pre-level popup.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangText.h"
#include "scripts/core/Flags.h"
#include "scripts/scheme/ExtraGoalData.h"
#include "scripts/ui/level/panels/LevelDifficultySettings.h"
#include "scripts/ui/level/panels/PrelevelPanel.h"
#include "tests/scripts/feature/adventure/AdventureFixture.h"
#include "tests/support/LogCapture.h"

namespace Game::Feature::Adventure {
namespace {

using Cell = ::Feature::Adventure::ChapterLevelComponent;
using ::Feature::Adventure::ChapterLevelsPanel;

// Follows a level from the player's progress to its cell and on to the pre-level popup.
// SetLevelsList turns a chapter and the profile into ChapterLevelData, a cell's SetData turns that
// data into a look, and a click opens the popup. The first tests take the data and the look apart,
// using a lone cell for the look; a later one taps through the real chapter screen. Goals, stars
// and the current level have to be set before the list is built, because the data is worked out at
// that moment.
Scheme::ExtraGoalData Goal(Scheme::ExtraGoalType type) {
    Scheme::ExtraGoalData goal;
    goal.type = type;
    goal.typeValue = 3;
    goal.required = 1;
    return goal;
}

class ChapterLevelsTest : public AdventureFixture {
protected:
    // The flags' settings come with the shipped configuration.
    ChapterLevelsTest() { CopyShippedConfiguration(); }

    // Ids start at 1 and the vector at 0, so chapter 2 is element 1. The id must be that of a
    // loaded chapter, and the reference points into the manager's own data.
    const Scheme::ChapterData& Chapter(std::int32_t id) {
        return *LevelsManager::Instance().Chapters()[static_cast<std::size_t>(id - 1)];
    }

    void OpenChapter(std::int32_t id) {
        UI::ChapterLevelPanel.Show({Chapter(id)});
        driver.StepFrames(3);
        ASSERT_NE(ChapterScreen(), nullptr);
    }

    // A lone cell on a canvas of its own, for its looks.
    Cell& LoneCell() {
        Engine::GameObject* canvas = Engine::GameObject::Create("CellCanvas");
        canvas->AddComponent<Engine::Canvas>();
        return *Cell::Build(*canvas, {330, 373});
    }

    // An empty weak pointer counts as not shown, and so does a part that is switched on under a
    // parent that is off.
    static bool Shown(const Engine::Weak<Engine::GameObject>& part) {
        return part && part->ActiveInHierarchy();
    }
};

TEST_F(ChapterLevelsTest, CellsCarryStarsLocksAndExtraGoalsOfAnotherTypeThanNone) {
    // The current level itself is open: 4 can be played and 5 is the first one locked.
    SetCurrentLevel(4);
    // A goal of type None must read as no goal, giving level 2 the same empty value as level 6,
    // which has no goal set here.
    SetLevelGoal(2, {10, 20, 30}, Goal(Scheme::ExtraGoalType::None));
    SetLevelGoal(3, {10, 20, 30}, Goal(Scheme::ExtraGoalType::Score));
    SetLevelGoal(4, {10, 20, 30}, Goal(Scheme::ExtraGoalType::WordsLength));
    SetLevelGoal(5, {10, 20, 30}, Goal(Scheme::ExtraGoalType::Time));
    Profile::levels->AddLevelStars(1, 3);
    Profile::levels->AddLevelStars(3, 1);
    // Only this turns the goal mark of level 4 to done; level 3 has won a star, yet its mark stays
    // false.
    Profile::levels->AddLevelExtraGoal(4);
    const std::vector<ChapterLevelData> cells = ChapterLevelsPanel::SetLevelsList(Chapter(1));
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(PerChapter));
    // The values are level, stars, locked and extra goal. The last is empty without a goal, false
    // while it is still to do and true once done, also on a locked level such as 5.
    const std::vector<ChapterLevelData> expected = {
        {1, 3, false, std::nullopt}, {2, 0, false, std::nullopt}, {3, 1, false, false},
        {4, 0, false, true},         {5, 0, true, false},         {6, 0, true, std::nullopt},
    };
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(cells[i], expected[i]) << "level " << i + 1;
}

TEST_F(ChapterLevelsTest, ACellShowsWhatItsLevelHasWon) {
    struct Case {
        const char* name;
        ChapterLevelData data;
        bool done, extra, extraDone;
    };
    const Case cases[] = {
        {"begun", {7, 2, false, std::nullopt}, false, false, false},
        {"three stars", {7, 3, false, std::nullopt}, true, false, false},
        {"extra goal to do", {7, 1, false, false}, false, true, false},
        {"extra goal done", {7, 3, false, true}, true, false, true},
    };
    // One cell serves every case, so SetData must also undo the look before it: the to-do label
    // shown in the third case has to be gone in the fourth.
    Cell& cell = LoneCell();
    driver.StepFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cell.SetData(c.data);
        EXPECT_EQ(cell.levelNumberText->GetText(), "7");
        EXPECT_TRUE(Shown(cell.activeState));
        EXPECT_FALSE(Shown(cell.lockState));
        // Despite their names the two sprite fields are compared as colours. The done background
        // follows the three stars and not the extra goal: one star with a goal to do keeps the
        // active one.
        EXPECT_EQ(cell.bgImage->GetColor(), c.done ? cell.bgDoneSprite : cell.bgActiveSprite);
        EXPECT_EQ(Shown(cell.extraGoalLabel), c.extra);
        EXPECT_EQ(Shown(cell.extraGoalDoneLabel), c.extraDone);
    }
    // A level above the current one shows its number and the lock only.
    cell.SetData({9, 0, true, false});
    EXPECT_EQ(cell.levelNumberText->GetText(), "9");
    EXPECT_TRUE(Shown(cell.lockState));
    EXPECT_FALSE(Shown(cell.activeState));
    // The data does carry a goal still to do, which would show this label on an open level; the
    // lock hides it.
    EXPECT_FALSE(cell.extraGoalLabel->ActiveInHierarchy());
}

TEST_F(ChapterLevelsTest, TheHardLevelLabelNeedsTheFlagAHardLevelAndAShippedChapter) {
    // The custom table is optional, so emplace creates it, dropping any former content. Its keys
    // are level numbers written as text.
    auto& custom = Cfg::levelGoals->difficultyEnCustom.emplace();
    custom["5"] = Scheme::GoalDifficultyType::Hard;
    custom["6"] = Scheme::GoalDifficultyType::VeryHard;
    custom["7"] = Scheme::GoalDifficultyType::Medium;
    custom["1700"] = Scheme::GoalDifficultyType::Hard;
    struct Case {
        std::int32_t level;
        bool flag;
        bool shown;
    };
    // Level 5 appears twice so that only the flag differs. Level 7 has a difficulty below hard,
    // and level 8 has no entry in the table.
    const Case cases[] = {
        {5, false, false},
        {5, true, true},
        {6, true, true},
        {7, true, false},
        {8, true, false},
        // An endless level lies in no shipped chapter.
        {1700, true, false},
    };
    Cell& cell = LoneCell();
    driver.StepFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.flag ? " flag on" : " flag off"));
        // The flag must be set before SetData, because the label is checked right after it with no
        // frame in between.
        Flags::hardLevelsUI(c.flag);
        cell.SetData({c.level, 0, false, std::nullopt});
        EXPECT_EQ(cell.difficultyText->Object().ActiveInHierarchy(), c.shown);
        if (c.shown) {
            // The expected key and colour are looked up by the level's difficulty, so Hard and
            // VeryHard are each held against their own entry.
            const auto* entry = LevelDifficultySettings::GetData(Cfg::levelGoals->GetDifficultyType(c.level));
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(cell.difficultyText->Key()->id, entry->localizationKey);
            EXPECT_EQ(cell.difficultyText->Object().GetComponent<Engine::Text>()->GetColor(),
                      entry->chapterTextColor);
        }
    }
}

TEST_F(ChapterLevelsTest, AReachedLevelOpensItsPrelevelPopupAndALockedOneNothing) {
    // Chapter 2 covers 151 to 300, so at level 160 it has both kinds of cell: 152 is reached and
    // 161 is the first locked one.
    SetCurrentLevel(160);
    OpenChapter(2);
    EXPECT_TRUE(UI::ChapterLevelPanel.isShow);
    Cell* reached = CellOf(152);
    ASSERT_NE(reached, nullptr);
    TapOn(*reached->activeState);
    ASSERT_TRUE(UI::PrelevelPanel.isShow);
    auto* prelevel = dynamic_cast<PrelevelPanel*>(UI::PrelevelPanel.behaviour.Get());
    ASSERT_NE(prelevel, nullptr);
    ASSERT_TRUE(prelevel->LevelData());
    EXPECT_EQ(prelevel->LevelData()->level, 152);
    UI::PrelevelPanel.Close();
    driver.StepFrames(3);

    Cell* locked = CellOf(161);
    ASSERT_NE(locked, nullptr);
    TapOn(*locked->lockState);
    // A tap on the lock might never reach the cell, so the handler is also called directly to show
    // that it refuses a locked level itself.
    locked->OnClick();
    driver.StepFrames(2);
    EXPECT_FALSE(UI::PrelevelPanel.isShow);
}

TEST_F(ChapterLevelsTest, NoChapterOrNoLevelOpensNothingAndSaysSo) {
    {
        // The capture has to exist before Show to catch the message, and the block ends it before
        // the second capture is made.
        TestSupport::LogCapture log;
        UI::ChapterLevelPanel.Show();
        driver.StepFrames(2);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Chapter can't be null!"));
        UI::ChapterLevelPanel.Close();
        driver.StepFrames(2);
    }
    // A number no level file holds (no reuse levels here past 1500).
    SetCurrentLevel(3000);
    Cell& cell = LoneCell();
    driver.StepFrame();
    cell.SetData({2000, 0, false, std::nullopt});
    // Started after SetData, so the message it finds comes from the click.
    TestSupport::LogCapture log;
    cell.OnClick();
    driver.StepFrames(2);
    EXPECT_FALSE(UI::PrelevelPanel.isShow);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[Adventure] No level 2000 to open"));
}

}  // namespace
}  // namespace Game::Feature::Adventure

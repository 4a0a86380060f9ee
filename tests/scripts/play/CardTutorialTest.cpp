/*
 * Checks the tutorials for special cards (locks with keys, reuse, shuffle): when one starts, which
 * cards it lifts over the overlay, and when it counts as done. Each test boots to the menu at a
 * saved level, then starts a level directly, in two of them with its cards replaced, and follows
 * the tip through the guide. The manager knows its tutorial once the level has loaded, but the
 * panel comes a moment later, so the tip has to be waited for. A won level records the tutorial;
 * pressing OK does not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "scripts/level/CardBehaviour.h"
#include "scripts/level/CardField.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/scheme/SchemeContext.h"
#include "scripts/tutorial/Tutorial.h"
#include "scripts/tutorial/TutorialManager.h"
#include "scripts/tutorial/tutorials/CardTutorial.h"
#include "scripts/tutorial/ui/TipComponent.h"
#include "scripts/tutorial/ui/TutorialPanel.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/LevelPanel.h"
#include "tests/support/TestFolder.h"
#include "tests/support/game/GameFixture.h"
#include "tests/support/play/TutorialGuide.h"

namespace Game {
namespace {

using Scheme::CardData;
using Scheme::LevelData;

// A level past the first levels' and the boosters' tutorials.
constexpr std::int32_t Level = 30;

// The letter is the same A throughout, as these tests look at the special text and the position; a
// higher z lies on top.
CardData Card(std::int32_t x, const char* special = nullptr, std::int32_t z = 0) {
    CardData card;
    card.letter = u'A';
    card.x = x;
    card.z = z;
    if (special)
        card.special = std::string(special);
    return card;
}

// An empty name stands for no running tutorial.
std::string CurrentName() {
    Tutorial* current = TutorialManager::Current();
    return current ? current->Name() : "";
}

std::vector<CardBehaviour*> FieldCards() {
    return LevelPanel::instance->field->Cards();
}

// Highlighted over the overlay and locked, or back on the field and playable.
bool Highlighted(const CardBehaviour& card) {
    return card.canvas->SortingLayerName() == "Front" && !card.IsEnableInput;
}

// Screen boxes overlap.
bool Overlap(const Engine::GameObject& a, const Engine::GameObject& b) {
    // Corners 0 and 2 are opposite, the lowest and the highest in x and y, so two comparisons per
    // axis are enough. Boxes that just touch don't overlap.
    const auto p = a.Transform().WorldCorners();
    const auto q = b.Transform().WorldCorners();
    return p[0].x < q[2].x && q[0].x < p[2].x && p[0].y < q[2].y && q[0].y < p[2].y;
}

// Not the plain opposite of Highlighted: both layer and input have to be back, so a card restored
// by half fails both.
bool BackOnTheField(const CardBehaviour& card) {
    return card.canvas->SortingLayerName() == "LevelField" && card.IsEnableInput;
}

// The special-card tutorials on levels played from the menu, followed by taps.
class CardTutorialTest : public ::testing::Test {
protected:
    CardTutorialTest() : game(folder.StoreFile()) {}

    TestSupport::FrameDriver& Driver() { return game.Driver(); }

    void BootToMenu(std::int32_t level = Level) {
        game.Boot();
        ASSERT_TRUE(game.StepUntilStarted());
        // Written between two boots, so that the second one starts the game from the saved level.
        Profile::levels->data->currentLevel = level;
        Profile::levels->SaveLocal();
        game.Boot();
        guide.emplace(Driver());
        ASSERT_TRUE(game.StepUntilStarted());
        ASSERT_TRUE(UI::MainMenuPanel.isShow);
        Driver().StepSeconds(1);
    }

    // By value, so changing the cards leaves the manager's level alone.
    static LevelData Shipped(std::int32_t number) { return *LevelsManager::Instance().GetLevel(number); }

    // The shipped level of that number with these cards.
    static LevelData WithCards(const std::vector<CardData>& cards, std::int32_t number = Level) {
        LevelData level = Shipped(number);
        level.cards = cards;
        return level;
    }

    // As the pre-level popup's play does.
    void Play(const LevelData& level) {
        LevelController::PlayLevel(level);
        UI::MainMenuPanel.Close();
        ASSERT_TRUE(Driver().StepUntil(
            [] { return LevelPanel::instance && LevelPanel::instance->field->IsLoadedLevel(); }));
    }

    TestSupport::TestFolder folder;
    TestSupport::GameFixture game;
    std::optional<TestSupport::TutorialGuide> guide;
};

TEST_F(CardTutorialTest, AFaceUpCardOfItsKindOnTheCurrentLevelStartsATutorialOverItsCards) {
    struct Case {
        const char* what;
        std::vector<CardData> cards;
        std::int32_t level;
        std::string_view disabledFlag;
        std::string tutorial;
        std::string tip;
        // Indexes in the field's cards.
        std::vector<std::size_t> targets;
    };
    // In the first case the plain card shares x = 0 and has z = 1, so it covers the lock. In the
    // third the locks at 2 and 4 come before the keys at 0 and 3, hence 2, 4, 0, 3. The older
    // level is 25 while the player is at 30.
    const Case cases[] = {
        {"only covered locks", {Card(0, "l-1"), Card(0, nullptr, 1), Card(4, "k-1")}, Level, "", "", "", {}},
        {"a key without a lock", {Card(0, "k-1"), Card(2)}, Level, "", "", "", {}},
        {"locks and keys: the locks first",
         {Card(0, "k-1"), Card(2), Card(4, "l-1"), Card(6, "k-2"), Card(8, "l-2")},
         Level,
         "",
         "TutorialCardLock",
         "#tutorial_card_lock",
         {2, 4, 0, 3}},
        {"a reuse card",
         {Card(0), Card(2, "r-2")},
         Level,
         "",
         "TutorialCardReuse",
         "#tutorial_card_reuse",
         {1}},
        {"a shuffler card",
         {Card(0, "s"), Card(2)},
         Level,
         "",
         "TutorialCardShuffle",
         "#tutorial_card_shuffle",
         {0}},
        {"an older level replayed", {Card(0, "l-1"), Card(2, "k-1")}, Level - 5, "", "", "", {}},
        {"lock cards switched off", {Card(0, "l-1"), Card(2, "k-1")}, Level, "lockCardsDisabled", "", "", {}},
    };
    for (const Case& c : cases) {
        BootToMenu();
        // Copied into the lambda by value below, because the flag source may be asked after this
        // string is gone.
        const std::string flag(c.disabledFlag);
        if (!flag.empty())
            Scheme::SchemeContext::SetFlagSource([flag](std::string_view asked) { return asked == flag; });
        Play(WithCards(c.cards, c.level));
        EXPECT_EQ(CurrentName(), c.tutorial) << c.what;
        if (c.tutorial.empty()) {
            // Waits past the moment at which a panel would have come, so its absence means
            // something.
            Driver().StepSeconds(2);
            EXPECT_FALSE(UI::LevelTutorialPanel.isShow) << c.what;
            continue;
        }
        // A moment for the deal first.
        EXPECT_FALSE(UI::LevelTutorialPanel.isShow) << c.what;
        ASSERT_TRUE(guide->WaitForTip()) << c.what;
        EXPECT_EQ(guide->TipKey(), c.tip) << c.what;
        EXPECT_TRUE(guide->TipHasButton()) << c.what;
        const std::vector<CardBehaviour*> cards = FieldCards();
        std::vector<std::size_t> targets;
        // The cast holds since each case that gets here names a card tutorial. A target not on the
        // field would give cards.size(), an index no case expects.
        for (const auto& target : static_cast<CardTutorial*>(TutorialManager::Current())->TargetCards())
            targets.push_back(std::find(cards.begin(), cards.end(), target.Get()) - cards.begin());
        EXPECT_EQ(targets, c.targets) << c.what;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const bool target = std::find(c.targets.begin(), c.targets.end(), i) != c.targets.end();
            EXPECT_EQ(Highlighted(*cards[i]), target) << c.what << ", card " << i;
            // The tip explains the cards: its box hides none of them.
            if (target) {
                EXPECT_FALSE(Overlap(*guide->Panel()->tip->box, cards[i]->Object()))
                    << c.what << ", card " << i;
            }
        }
        guide->TapOk();
        EXPECT_TRUE(Driver().StepUntil([] { return !UI::LevelTutorialPanel.isShow; }, 30)) << c.what;
        // Asked of all cards, not just the targets, as the plain ones must be playable too.
        for (CardBehaviour* card : FieldCards())
            EXPECT_TRUE(BackOnTheField(*card)) << c.what;
        // OK ends the tip, not the tutorial: the level is not won yet.
        EXPECT_FALSE(Profile::tutorialProgress->IsCompleted(c.tutorial)) << c.what;
    }
}

// Plays the shipped cards unchanged, so an edited level that hides its special card would fail
// here.
TEST_F(CardTutorialTest, TheShippedLevelsShowEachSpecialCardFaceUpWithItsTip) {
    struct Case {
        std::int32_t level;
        const char* tutorial;
        const char* tip;
    };
    const Case cases[] = {
        {15, "TutorialCardLock", "#tutorial_card_lock"},
        {17, "TutorialCardReuse", "#tutorial_card_reuse"},
        {19, "TutorialCardShuffle", "#tutorial_card_shuffle"},
    };
    for (const Case& c : cases) {
        BootToMenu(c.level);
        Play(Shipped(c.level));
        EXPECT_EQ(CurrentName(), c.tutorial) << c.level;
        ASSERT_TRUE(guide->WaitForTip()) << c.level;
        EXPECT_EQ(guide->TipKey(), c.tip) << c.level;
    }
}

TEST_F(CardTutorialTest, OnlyAWonLevelRecordsTheTutorialALostOneShowsItAgain) {
    const std::vector<CardData> cards{Card(0, "l-1"), Card(2, "k-1"), Card(4)};
    BootToMenu();
    Play(WithCards(cards));
    ASSERT_TRUE(guide->WaitForTip());
    guide->TapOk();
    // Ends the level without CompleteLevel, which stands for a loss here.
    LevelController::FinishLevel();
    EXPECT_FALSE(Profile::tutorialProgress->IsCompleted("TutorialCardLock"));

    Play(WithCards(cards));
    ASSERT_TRUE(guide->WaitForTip());
    EXPECT_EQ(guide->TipKey(), "#tutorial_card_lock");
    guide->TapOk();
    // Score first, then the win, which writes the record.
    LevelController::AddScore(100000);
    LevelController::CompleteLevel();
    EXPECT_TRUE(Profile::tutorialProgress->IsCompleted("TutorialCardLock"));

    // Clears away whatever the win has opened before the next level starts.
    for (Tav::Panel* panel : UI::All()) {
        if (panel->isShow)
            panel->Close();
    }
    Driver().StepSeconds(0.5);
    // Level 31 rather than 30: a won level is replayed without tutorials anyway, which would hide
    // what the record does.
    Play(WithCards(cards, Level + 1));
    Driver().StepSeconds(2);
    EXPECT_EQ(CurrentName(), "");
    EXPECT_FALSE(UI::LevelTutorialPanel.isShow);
}

}  // namespace
}  // namespace Game

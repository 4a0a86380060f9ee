#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/Ticker.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/level/CardField.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/ui/PanelsRoot.h"
#include "scripts/ui/Screens.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/LevelPanel.h"
#include "tests/scripts/level/LevelsTest.h"
#include "tests/support/LevelCard.h"
#include "tests/support/frame/FrameDriver.h"

namespace Game::Testing {
namespace {

// The level screen on the shell, played with taps as a player would.
class LevelScreenTest : public LevelsTest {
protected:
    LevelScreenTest() {
        Engine::Resources::Reset();
        UI::Reset();
        Screens::Register();
        LevelPanel::Register();
        auto& alphabet = Cfg::alphabet.emplace();
        alphabet.vowels = "AO";
        alphabet.letters.emplace();
        for (const auto& [letter, score] : std::vector<std::pair<char16_t, int>>{
                 {u'A', 1}, {u'C', 3}, {u'T', 1}, {u'O', 1}, {u'D', 2}, {u'G', 2}, {u'*', 0}})
            alphabet.letters->push_back({letter, score});
        alphabet.Init();
        Cfg::dictionary.emplace("CAT\nDOG\n");
        Cfg::levelGoals.emplace();
        Cfg::allGoals.emplace();
        InputBoardBehaviour::Reset();
        Engine::GameObject::Create("Application")->AddComponent<Application>();
        PanelsRoot::Build();
        LevelController::showWinPanel = [this](const Scheme::LevelData&, bool) { ++winPanels; };
        driver.StepFrame();
    }

    ~LevelScreenTest() override {
        InputBoardBehaviour::Reset();
        UI::Reset();
        Engine::Resources::Reset();
    }

    // D O G on the bottom layer, each half covered by C A T above.
    static Scheme::LevelData FixtureLevel() {
        Scheme::LevelData level;
        level.level = 7;
        level.cards =
            std::vector<Scheme::CardData>{Card(1, 2, 0, u'D'), Card(3, 2, 0, u'O'), Card(5, 2, 0, u'G'),
                                          Card(1, 3, 1, u'C'), Card(3, 3, 1, u'A'), Card(5, 3, 1, u'T')};
        return level;
    }

    CardBehaviour& CardOf(char16_t letter) {
        for (auto* card : LevelPanel::instance->field->Cards())
            if (card->CardData().letter == letter)
                return *card;
        throw std::runtime_error("no such card");
    }

    // At the card's lower part, which the card above it leaves free.
    void TapCard(char16_t letter) {
        const auto corners = CardOf(letter).Object().Transform().WorldCorners();
        driver.TapAt({(corners[0].x + corners[2].x) / 2, corners[0].y + (corners[2].y - corners[0].y) / 4});
        driver.StepSeconds(0.4);
    }

    int winPanels = 0;
};

TEST_F(LevelScreenTest, AFixtureLevelPlaysWordByWordToItsEnd) {
    LevelController::PlayLevel(FixtureLevel());
    driver.StepSeconds(1.0);
    ASSERT_NE(LevelPanel::instance, nullptr);
    auto& field = *LevelPanel::instance->field;
    EXPECT_TRUE(field.IsLoadedLevel());
    EXPECT_FALSE(CardOf(u'D').Opened());

    // A tap on the half of D that no card lies on reaches D, which ignores it: it is covered.
    TapCard(u'D');
    EXPECT_TRUE(LevelPanel::instance->inputBoard->InputCards().empty());

    TapCard(u'C');
    TapCard(u'A');
    TapCard(u'T');
    EXPECT_EQ(InputBoardBehaviour::CurrentLetters(), "CAT");
    EXPECT_TRUE(driver.Tap("Apply"));
    driver.StepSeconds(1.5);
    EXPECT_EQ(field.LeftCardsCount(), 3);
    EXPECT_EQ(LevelController::CurrentLevelScore(), 2 * (3 + 1 + 1));
    EXPECT_TRUE(CardOf(u'D').Opened());

    TapCard(u'D');
    TapCard(u'O');
    TapCard(u'G');
    EXPECT_TRUE(driver.Tap("Apply"));
    driver.StepSeconds(1.5);
    EXPECT_FALSE(field.AnyCardsLeft());
    EXPECT_EQ(LevelController::CurrentLevelScore(), 10 + 2 * (2 + 1 + 2));
    EXPECT_FALSE(LevelController::IsLevelPlaying());
    EXPECT_EQ(winPanels, 1);
    EXPECT_FALSE(Engine::EventSystem::IsEnabled());
}

}  // namespace
}  // namespace Game::Testing

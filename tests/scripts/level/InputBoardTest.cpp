#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "libs/core/Stats.h"
#include "libs/ui/TapHandler.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/WildCardBehaviour.h"
#include "scripts/stats/UseBoosterEvent.h"
#include "tests/scripts/level/PlayFieldTest.h"

namespace Game::Testing {
namespace {

class InputBoardTest : public PlayFieldTest {
protected:
    // `count` open cards in a row on one layer.
    void LoadRow(const std::u16string& letters) {
        std::vector<Scheme::CardData> cards;
        for (std::size_t i = 0; i < letters.size(); ++i)
            cards.push_back(Card(static_cast<int>(i), 0, 0, letters[i]));
        Load(cards);
    }
};

TEST_F(InputBoardTest, TheMultiplierIsOneLessThanTheCardsFromTwoOn) {
    struct Case {
        int cards;
        int multiplier;
    };
    for (const auto& c : {Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{9, 8}}) {
        LoadRow(std::u16string(static_cast<std::size_t>(c.cards), u'A'));
        for (int i = 0; i < c.cards; ++i)
            Tap(At(static_cast<std::size_t>(i)));
        EXPECT_EQ(board->ScoreMultiplier(), c.multiplier) << c.cards;
        EXPECT_EQ(board->TotalScore(), c.cards * c.multiplier) << c.cards;
    }
}

TEST_F(InputBoardTest, ATenthCardIsRefused) {
    LoadRow(u"AAAAAAAAAA");
    for (int i = 0; i < 10; ++i)
        Tap(At(static_cast<std::size_t>(i)));
    EXPECT_TRUE(board->IsFull());
    EXPECT_EQ(board->InputCards().size(), 9u);
    EXPECT_FALSE(At(9).IsOnInputBoard());
}

TEST_F(InputBoardTest, TappingTheSecondOfFourReturnsTheSecondToTheFourth) {
    LoadRow(u"DOGS");
    for (int i = 0; i < 4; ++i)
        Tap(At(static_cast<std::size_t>(i)));
    EXPECT_EQ(InputBoardBehaviour::CurrentLetters(), "DOGS");
    EXPECT_EQ(board->GetInputCardsLetters(), "SGOD");
    Tap(At(1));
    ASSERT_EQ(board->InputCards().size(), 1u);
    EXPECT_EQ(board->InputCards()[0], &At(0));
    EXPECT_EQ(InputBoardBehaviour::CurrentLetters(), "D");
    EXPECT_FALSE(At(3).IsOnInputBoard());
}

TEST_F(InputBoardTest, ACardBusyWithItsFlightCannotBeTaken) {
    LoadRow(u"DOG");
    Tap(At(0));
    Tap(At(0));  // back to the field: it flies home
    ASSERT_TRUE(At(0).IsPlayingAnimation());
    Tap(At(0));
    EXPECT_TRUE(board->InputCards().empty());
}

TEST_F(InputBoardTest, AWordFlagsTheBoardAndALetterSaladDoesNot) {
    LoadRow(u"DOGT");
    std::vector<std::pair<bool, bool>> updates;
    InputBoardBehaviour::OnInputUpdate.Add(
        [&updates](bool word, bool draw) { updates.emplace_back(word, draw); });
    Tap(At(0));
    Tap(At(1));
    Tap(At(2));
    Tap(At(3));
    EXPECT_EQ(updates, (std::vector<std::pair<bool, bool>>{
                           {false, false}, {false, false}, {true, false}, {false, false}}));
    board->OnApply();
    EXPECT_TRUE(LevelController::AppliedWordsCount() == 0);
}

TEST_F(InputBoardTest, AWildCardAppliesAsTheLetterItStandsFor) {
    LoadRow(u"CT");
    auto* wildObject = Engine::GameObject::Create("Wild", &field->Object());
    auto* wild = wildObject->AddComponent<WildCardBehaviour>();
    wild->SetField(field);
    wild->SetCard(Card(5, 5, 0, u'*'), true);
    extraGoal->Set(Scheme::ExtraGoalData{Scheme::ExtraGoalType::Score, 0, 100});
    std::vector<UseBoosterEvent> events;
    VardixGames::Core::Stats::Add<UseBoosterEvent>(
        [&events](const UseBoosterEvent& e) { events.push_back(e); });
    std::vector<std::pair<std::string, int>> words;
    LevelController::OnWordApply.Add(
        [&words](const std::string& w, std::int32_t s) { words.emplace_back(w, s); });

    Tap(At(0));
    wild->UseCard(true);
    Tap(At(1));
    EXPECT_EQ(board->GetWordAnalyticsCipher(), "C*T");
    board->OnApply();

    // C 3 + * 0 + T 1, doubled.
    EXPECT_EQ(words, (std::vector<std::pair<std::string, int>>{{"CAT", 8}}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].boosterName, "wild_card");
    EXPECT_EQ(events[0].count, 1);
    EXPECT_EQ(wild->CardData().letter, u'A');
    EXPECT_EQ(extraGoal->Data()->current, 8);
    EXPECT_FALSE(Engine::EventSystem::IsEnabled());

    Step(3.0);
    // The landing scores the letter shown: C 3 + A 1 + T 1, doubled.
    EXPECT_EQ(LevelController::CurrentLevelScore(), 10);
    EXPECT_FALSE(field->AnyCardsLeft());
    EXPECT_TRUE(goal->FlyingCards().empty());
}

TEST_F(InputBoardTest, TouchComesBackOnlyWhileTheFieldHasCards) {
    LoadRow(u"DOGS");
    for (int i = 0; i < 3; ++i)
        Tap(At(static_cast<std::size_t>(i)));
    board->OnApply();
    EXPECT_TRUE(Engine::EventSystem::IsEnabled());
    Step(2.0);
    EXPECT_EQ(field->LeftCardsCount(), 1);
    EXPECT_EQ(LevelController::CurrentLevelScore(), 2 * (2 + 1 + 2));

    Tap(At(0));
    board->OnApply();  // "S" is no word
    EXPECT_TRUE(board->InputCards().size() == 1u);
    board->RemoveCards(nullptr);
    Step(1.0);
    LoadRow(u"GOD");
    for (int i = 0; i < 3; ++i)
        Tap(At(static_cast<std::size_t>(i)));
    board->OnApply();
    Step(2.0);
    EXPECT_FALSE(field->AnyCardsLeft());
    EXPECT_FALSE(Engine::EventSystem::IsEnabled());
}

TEST_F(InputBoardTest, TheClearTipShowsOnlyWhileNothingWasPlacedSinceTheLastClear) {
    auto* clear = Engine::GameObject::Create("Clear", &board->Object());
    auto* tip = Engine::GameObject::Create("ClearTip", &board->Object());
    // A board with its buttons, set up as the screen's builder does.
    auto* object = Engine::GameObject::Create("Board2");
    object->SetActive(false);
    auto* withButtons = object->AddComponent<InputBoardBehaviour>();
    withButtons->clearButton = clear->AddComponent<Engine::Button>();
    withButtons->clearTipCanvas = tip;
    withButtons->field = field;
    field->inputBoard = withButtons;
    object->SetActive(true);
    Step(0.1);
    auto* tap = clear->GetComponent<VardixGames::UI::TapHandler>();
    ASSERT_NE(tap, nullptr);
    LoadRow(u"DOG");
    Step(0.1);

    Engine::PointerEventData data;
    tap->OnPointerClick(data);
    EXPECT_TRUE(tip->ActiveSelf());
    Step(3.1);
    EXPECT_FALSE(tip->ActiveSelf());

    Tap(At(0));
    Tap(At(0));
    Step(0.5);
    tap->OnPointerClick(data);
    EXPECT_FALSE(tip->ActiveSelf());

    withButtons->Clear();
    Step(0.1);
    tap->OnPointerClick(data);
    EXPECT_TRUE(tip->ActiveSelf());
}

TEST_F(InputBoardTest, TheTimerSinceTheLastWordGrowsEachFrameAndAWordResetsIt) {
    LoadRow(u"DOGS");
    const float before = board->TimerNotApplyWord();
    EXPECT_GT(before, 1.5f);
    Tap(At(0));
    Tap(At(1));
    Tap(At(2));
    board->OnApply();
    EXPECT_EQ(board->TimerNotApplyWord(), 0.0f);
}

}  // namespace
}  // namespace Game::Testing

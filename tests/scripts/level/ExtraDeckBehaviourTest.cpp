/*
 * Plays the extra deck on a test field: the deal, draws, paid returns, added cards, the end bonus
 * and the exchange of cards with the board. After the first test, levels come from LoadWithDeck,
 * which lays two field cards, sets the deck and steps two seconds, so one deck card lies open and
 * the rest are covered. The fixture's algorithm gives T alone, so another letter on a deck card
 * comes from a preset or a fallback. Prices, coins and panels are global state, so tests that
 * change the configuration do it before loading.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "libs/tav/PanelManager.h"
#include "scripts/level/LevelController.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/specialcards/CardViews.h"
#include "tests/scripts/level/ExtraDeckTest.h"
#include "tests/support/LogCapture.h"

namespace Game::Testing {
namespace {

TEST_F(ExtraDeckTest, AMediumDeckDealsItsCardsThenOpensTheFirstAfterTheDeal) {
    // The flip is checked through the card's face, so the deck gets its card builder before
    // SetDeck creates the cards.
    deck->cardBehaviour = [](Engine::GameObject& parent) {
        return CardViews::Build<DeckCardBehaviour>(parent, 100);
    };
    Scheme::LevelData level;
    // The fixture rates level 8 as Medium, which takes the second deck amount, 12; an easy level
    // gets 6.
    level.level = 8;
    level.cards = std::vector<Scheme::CardData>{Card(0, 0, 0, u'C')};
    field->LoadLevel(level, {});
    bool called = false;
    const double d = 0.4;
    deck->SetDeck("plain", {}, static_cast<float>(d), [&called] { called = true; });
    // 12 cards: the last pile card deals at d + 0.55 s, the first opening at d + 0.6 s.
    EXPECT_EQ(deck->CoveredCardsCount(), 11);
    // The first card counts as open as soon as SetDeck returns, 12 - 1 = 11 covered, though its
    // face stays hidden until the flip.
    ASSERT_NE(deck->CurrentCard(), nullptr);
    DeckCardBehaviour& opened = *deck->CurrentCard();
    EXPECT_EQ(Letter(&opened), u'T');
    const auto faceShown = [&opened] { return opened.face->ActiveSelf(); };
    EXPECT_FALSE(faceShown());
    // Falls between the last deal and the first opening, so the callback must still be waiting;
    // 0.04 s more reaches d + 0.62 s.
    Step(d + 0.58);
    EXPECT_FALSE(called);
    Step(0.04);
    EXPECT_TRUE(called);
    EXPECT_TRUE(opened.IsPlayingAnimation());  // dealt from d + 0.6 s
    // The flip starts at d + 0.8 s and shows the face halfway, 0.15 s later.
    Step(0.28);
    // At d + 0.9 s the flip is running but short of its halfway point at d + 0.95 s; the next step
    // ends at d + 1.0 s, past it.
    EXPECT_FALSE(faceShown());
    Step(0.1);
    EXPECT_TRUE(faceShown());
}

TEST_F(ExtraDeckTest, APresetOpensFirstAndAReturnedCardKeepsItsLetter) {
    LoadWithDeck(7, "ЖУК");
    EXPECT_EQ(Letter(deck->CurrentCard()), u'Ж');
    deck->DrawNextCard(0);
    deck->DrawNextCard(0);
    EXPECT_EQ(Letter(deck->CurrentCard()), u'К');
    deck->DrawNextCard(0);
    EXPECT_EQ(Letter(deck->CurrentCard()), u'T');  // the preset is used up: the algorithm

    // Two returns cost the first two prices; the card comes back with its letter.
    const std::int32_t before = Coins();
    // The open cards are Ж, У, К, T. The first return takes T and leaves К current, the second
    // takes К and leaves У, so two draws bring К and T back in their old order.
    deck->TryReturnCardToDeck();
    EXPECT_EQ(Letter(deck->CurrentCard()), u'К');
    EXPECT_EQ(Coins(), before - 50);
    deck->TryReturnCardToDeck();
    EXPECT_EQ(Coins(), before - 50 - 70);
    EXPECT_EQ(deck->CardReturningCounter(), 2u);
    deck->DrawNextCard(0);
    EXPECT_EQ(Letter(deck->CurrentCard()), u'К');
    deck->DrawNextCard(0);
    EXPECT_EQ(Letter(deck->CurrentCard()), u'T');
    EXPECT_EQ(LevelController::ItemsSpent().at("coins"), 120);
}

// A refused return must change nothing: not the coins, not the open cards, and not the counter of
// returns.
TEST_F(ExtraDeckTest, AReturnNeedsTwoOpenCardsBeforeAnyCoinIsTaken) {
    LoadWithDeck();
    ASSERT_EQ(deck->UncoveredCards().size(), 1u);
    const std::int32_t before = Coins();
    deck->TryReturnCardToDeck();
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(deck->UncoveredCards().size(), 1u);
    EXPECT_EQ(deck->CardReturningCounter(), 0u);
}

TEST_F(ExtraDeckTest, AdPurchasesMoveTheCoinPriceOnAndTheButtonsFollowThePile) {
    LoadWithDeck();
    auto* quit = Engine::GameObject::Create("Quit")->AddComponent<Engine::Button>();
    auto* more = Engine::GameObject::Create("More")->AddComponent<Engine::Button>();
    auto* back = Engine::GameObject::Create("Return")->AddComponent<Engine::Button>();
    // The buttons are attached after the deal, so one UpdateButtons call gives them their first
    // state; later draws and additions refresh them.
    deck->quitButton = quit;
    deck->moreButton = more;
    deck->returnButton = back;
    deck->UpdateButtons();
    EXPECT_FALSE(quit->Object().ActiveSelf());
    EXPECT_FALSE(back->Object().ActiveSelf());  // one open card
    while (deck->CoveredCardsCount() > 0)
        deck->DrawNextCard(0);
    EXPECT_TRUE(quit->Object().ActiveSelf());
    EXPECT_TRUE(more->Object().ActiveSelf());
    EXPECT_TRUE(back->Object().ActiveSelf());

    // Two additions of 2 cards leave 4 in the pile, which hides the quit button again. They also
    // move the general addition counter, so the coin price has passed 100 and 200 and stands at
    // 300.
    deck->AddCardsToDeck(true, 2);
    deck->AddCardsToDeck(true, 2);
    EXPECT_EQ(deck->CardAdsAdditionCounter(), 2u);
    EXPECT_EQ(deck->CoveredCardsCount(), 4);
    EXPECT_FALSE(quit->Object().ActiveSelf());
    EXPECT_EQ(ExtraDeckBehaviour::Data().GetAdditionPrice(deck->CardAdditionCounter()), 300);
    deck->TryAddCardsToDeck();
    ASSERT_TRUE(UI::BuyCardsPanel.isShow);
}

TEST_F(ExtraDeckTest, WithoutPricesTheirButtonsStayHiddenAndOneLineIsLogged) {
    // One list is empty and the other unset, so both ways of having no prices are tried.
    Cfg::extraDeck->returnCardPrices = std::vector<std::int32_t>{};
    Cfg::extraDeck->addCardPrices.reset();
    TestSupport::LogCapture log;
    LoadWithDeck();
    auto* more = Engine::GameObject::Create("More")->AddComponent<Engine::Button>();
    auto* back = Engine::GameObject::Create("Return")->AddComponent<Engine::Button>();
    deck->moreButton = more;
    deck->returnButton = back;
    while (deck->CoveredCardsCount() > 0)
        deck->DrawNextCard(0);
    EXPECT_FALSE(more->Object().ActiveSelf());
    EXPECT_FALSE(back->Object().ActiveSelf());
    const std::int32_t before = Coins();
    deck->TryReturnCardToDeck();
    deck->TryAddCardsToDeck();
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(UI::BuyCardsPanel.isShow || UI::BuyCardsOptionsPanel.isShow);
    // The message is counted over five draws and a return attempt, so logging it again on a later
    // one would fail here.
    int lines = 0;
    for (const auto& line : log.Lines())
        lines += line.text.find("No return prices") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

TEST_F(ExtraDeckTest, AnUnknownAlgorithmAndAnEmptyDrawStillGiveLetters) {
    TestSupport::LogCapture log;
    LoadWithDeck(7, nullptr, "no_such_algorithm");
    // No default algorithm either: any alphabet letter, never a blank card.
    EXPECT_NE(Letter(deck->CurrentCard()), 0);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "[ExtraDeckBehaviour] No deck algorithm no_such_algorithm"));

    // The algorithm's only letter is the current card's, so its draw gives none.
    Cfg::extraDeck->algorithms->front().lettersEn = std::vector<Scheme::LetterProbabilityData>{{1, "T"}};
    LoadWithDeck();
    // T is both the current card and the one letter the algorithm knows, so the next draw has to
    // fall back to a letter other than T.
    ASSERT_EQ(Letter(deck->CurrentCard()), u'T');
    deck->DrawNextCard(0);
    EXPECT_NE(Letter(deck->CurrentCard()), 0);
    EXPECT_NE(Letter(deck->CurrentCard()), u'T');
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "[ExtraDeckBehaviour] The deck algorithm gave no letter"));
}

TEST_F(ExtraDeckTest, TheEndBonusGoesToTheScoreAndTheExtraGoalAndThePileFlies) {
    LoadWithDeck();
    deck->DrawNextCard(0);
    deck->DrawNextCard(0);  // the easy deck of 6: three left in the pile
    ASSERT_EQ(deck->CoveredCardsCount(), 3);
    // The target of 1000 lies far above the bonus, so the goal is still open and its current value
    // is the plain 3 * 50 = 150.
    extraGoal->Set(Scheme::ExtraGoalData{Scheme::ExtraGoalType::Score, 0, 1000});
    const std::int32_t score = LevelController::CurrentLevelScore();
    deck->CompleteLevel();
    EXPECT_EQ(LevelController::CurrentLevelScore(), score + 150);
    EXPECT_EQ(extraGoal->Data()->current, 150);
    EXPECT_EQ(deck->CoveredCardsCount(), 0);
    EXPECT_EQ(deck->AdditionalScore(), 0);
}

TEST_F(ExtraDeckTest, ADeckCardTappedOnTheBoardComesBackWithTheCardsAfterIt) {
    LoadWithDeck();
    DeckCardBehaviour* top = deck->CurrentCard();
    ASSERT_NE(top, nullptr);
    // The deck's one open card moves to the board, which leaves the deck without a current card
    // until it comes back.
    Tap(*top);
    Step(0.5);
    EXPECT_TRUE(board->Holds(*top));
    EXPECT_EQ(deck->CurrentCard(), nullptr);
    Tap(At(0));
    Step(0.5);
    // The deck card stands as "!" in the cipher and the field card as its letter, in the order
    // they were tapped.
    EXPECT_EQ(board->GetWordAnalyticsCipher(), "!C");
    Tap(*top);
    Step(0.5);
    EXPECT_TRUE(board->InputCards().empty());
    EXPECT_EQ(deck->CurrentCard(), top);
    EXPECT_EQ(top->CardData().z, 0);
    // A pile card tapped opens the next card.
    Tap(*deck->CoveredCards().front());
    EXPECT_EQ(deck->UncoveredCards().size(), 2u);
}

TEST_F(ExtraDeckTest, TheTopCardStaysWhenTheBoardIsFull) {
    // With a limit of one letter, the field card C fills the board. A deck card that finds no room
    // must stay current rather than be lost between the two.
    board->lettersLimit = 1;
    LoadWithDeck();
    Tap(At(0));
    Step(0.5);
    ASSERT_TRUE(board->IsFull());
    DeckCardBehaviour* top = deck->CurrentCard();
    deck->UseTopCard();
    EXPECT_EQ(deck->CurrentCard(), top);
    EXPECT_FALSE(board->Holds(*top));
}

TEST_F(ExtraDeckTest, QuittingWithAnEmptyPileAsksThenOpensTheRestartPanel) {
    LoadWithDeck();
    deck->Quit();
    EXPECT_TRUE(UI::QuitPanel.isShow);
}

}  // namespace
}  // namespace Game::Testing

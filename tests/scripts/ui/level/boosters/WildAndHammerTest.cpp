/*
 * Plays the wild card and hammer boosters on the real level screen, by taps on buttons and cards,
 * and checks what each does to the board, the field and the player's stock. Both are tested for
 * when they are spent: a wild card with the next applied word, a hammer when it smashes a card.
 * Backing out before that point must leave the stock as it was. Stock is set before the booster is
 * used, and time is stepped after an action so that its effects have run before the checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/WildCardBehaviour.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/boosters/HammerBoosterBehaviour.h"
#include "scripts/ui/level/boosters/WildCardBoosterBehaviour.h"
#include "tests/scripts/ui/level/boosters/BoosterScreenTest.h"
#include "tests/support/LevelCard.h"

namespace Game::Testing {
namespace {

class WildAndHammerTest : public BoosterScreenTest {
protected:
    // D O G on the bottom layer, each covered by the card above it: C A T.
    static std::vector<Scheme::CardData> TwoRows() {
        // A card shares its x with the one it covers, one step up in y and one layer higher: C at
        // (1, 3) on layer 1 lies over D at (1, 2) on layer 0.
        return {Card(1, 2, 0, u'D'), Card(3, 2, 0, u'O'), Card(5, 2, 0, u'G'),
                Card(1, 3, 1, u'C'), Card(3, 3, 1, u'A'), Card(5, 3, 1, u'T')};
    }
    // The letters must be on the board already. A failed tap ends only this helper, as a fatal
    // assertion returns from the function it stands in; the test itself goes on.
    void ApplyWord() {
        ASSERT_TRUE(driver.Tap(OnScreen("Apply")));
        driver.StepSeconds(2.0);
    }
    CardBehaviour& BoardCard(std::size_t index) const { return *Board().InputCards().at(index); }
    std::size_t BoosterEvents(const std::string& id) const {
        return static_cast<std::size_t>(std::count_if(
            events.begin(), events.end(), [&id](const UseBoosterEvent& e) { return e.boosterName == id; }));
    }
    std::vector<std::string> words;
    // Call it before the play to be watched, since words applied earlier are not collected.
    void RecordWords() {
        LevelController::OnWordApply.Add([this](const std::string& w, std::int32_t) { words.push_back(w); });
    }
};

TEST_F(WildAndHammerTest, NineCardsOnTheBoardDisableTheWildCard) {
    std::vector<Scheme::CardData> cards;
    // Ten letters, A to J, in two rows of five on one layer, two units apart so that none covers
    // another.
    for (int i = 0; i < 10; ++i)
        cards.push_back(Card(i % 5 * 2, i / 5 * 2, 0, static_cast<char16_t>(u'A' + i)));
    Play(11, cards);
    auto& wild = *Boosters().wildcardBtn;
    // Eight cards leave the button enabled; the ninth, played below, disables it.
    for (int i = 0; i < 8; ++i)
        Field().Cards()[static_cast<std::size_t>(i)]->UseCard(false);
    driver.StepSeconds(0.5);
    EXPECT_FALSE(wild.IsDisabled());
    Field().Cards()[8]->UseCard(false);
    driver.StepSeconds(0.5);
    EXPECT_TRUE(wild.IsDisabled());
}

TEST_F(WildAndHammerTest, AWildCardTakenBackCostsNothing) {
    SetStock("wild", 1);
    Play(11, TwoRows());
    Use("wild");
    ASSERT_EQ(Board().InputCards().size(), 1u);
    EXPECT_NE(dynamic_cast<WildCardBehaviour*>(&BoardCard(0)), nullptr);
    // The button's count drops as soon as the card is played and returns to 1 when it is taken
    // back.
    EXPECT_EQ(Boosters().wildcardBtn->GetCurrentCount(), 0);

    TapCard(BoardCard(0));
    driver.StepSeconds(1.0);
    EXPECT_TRUE(Board().InputCards().empty());
    EXPECT_EQ(Boosters().wildcardBtn->GetCurrentCount(), 1);
    // A word spelled without the wild card must not charge for the one taken back.
    TapCard(u'C');
    TapCard(u'A');
    TapCard(u'T');
    ApplyWord();
    EXPECT_EQ(Stock("wild"), 1);
    EXPECT_EQ(BoosterEvents("wild"), 0u);
}

// Both pending wild cards hang on one word handler: the next word takes every pending use at
// once, and taking one card back must leave the other's use pending.
TEST_F(WildAndHammerTest, TheNextWordConsumesThePendingWildCards) {
    struct Case {
        bool takeOneBack;
        std::int32_t stockAfter;
    };
    for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.takeOneBack ? "one taken back" : "both played");
        // The fixture lives through both cases, so events left from the first would raise the
        // second's count to 2.
        events.clear();
        SetStock("wild", 2);
        Play(11, TwoRows());
        Use("wild");
        Use("wild");
        ASSERT_EQ(Board().InputCards().size(), 2u);
        if (c.takeOneBack) {
            // Index 1 is the second wild card. With it gone, A fills its place: the board reads
            // "*AT", and the stock goes from 2 to 1 rather than to 0.
            TapCard(BoardCard(1));
            driver.StepSeconds(1.0);
            TapCard(u'A');
        }
        TapCard(u'T');
        EXPECT_EQ(InputBoardBehaviour::CurrentLetters(), c.takeOneBack ? "*AT" : "**T");
        ApplyWord();
        EXPECT_EQ(Stock("wild"), c.stockAfter);
        // One event per word, even when that word takes two wild cards.
        EXPECT_EQ(BoosterEvents("wild"), 1u);
        EXPECT_EQ(Boosters().wildcardBtn->UsedCounter(), 0);
        EndLevel();
    }
}

TEST_F(WildAndHammerTest, ClosingTheHammerKeepsItAndGivesTheCardsTheirTaps) {
    SetStock("hammer", 1);
    Play(22, TwoRows());
    Use("hammer");
    ASSERT_NE(driver.Find(OnScreen("BoosterOverlay/HammerOverlay")), nullptr);
    EXPECT_NE(driver.Find(OnScreen("BoosterOverlay/OverlayBackground")), nullptr);
    ASSERT_TRUE(TapButton(OnScreen("BoosterOverlay/HammerOverlay/Close")));
    EXPECT_EQ(driver.Find(OnScreen("BoosterOverlay/HammerOverlay")), nullptr);
    EXPECT_EQ(driver.Find(OnScreen("BoosterOverlay/OverlayBackground")), nullptr);
    EXPECT_EQ(Stock("hammer"), 1);
    EXPECT_EQ(Boosters().hammerBtn->GetCurrentCount(), 1);

    TapCard(u'C');
    EXPECT_EQ(InputBoardBehaviour::CurrentLetters(), "C");
    // A card on the board still counts as left, so all six remain.
    EXPECT_EQ(Field().LeftCardsCount(), 6);
}

TEST_F(WildAndHammerTest, OnlyOpenFieldCardsCanBeSmashed) {
    SetStock("hammer", 1);
    Play(22, TwoRows());
    TapCard(u'C');
    Use("hammer");
    // O is still covered by A, and C is on the board: both taps are refused, and the hammer stays
    // active for the tap on D.
    TapCard(u'O');
    TapCard(BoardCard(0));
    driver.StepSeconds(1.5);
    EXPECT_EQ(Field().LeftCardsCount(), 6);
    EXPECT_EQ(InputBoardBehaviour::CurrentLetters(), "C");
    EXPECT_EQ(Stock("hammer"), 1);

    // D lost its cover when C went to the board.
    TapCard(u'D');
    driver.StepSeconds(1.5);
    EXPECT_EQ(Field().LeftCardsCount(), 5);
    EXPECT_EQ(Stock("hammer"), 0);
}

TEST_F(WildAndHammerTest, WithTheBoardHoldingCardsTheHammerNeedsAFieldCardLeft) {
    Play(22, {Card(1, 2, 0, u'C'), Card(3, 2, 0, u'A'), Card(5, 2, 0, u'T')});
    auto& hammer = *Boosters().hammerBtn;
    EXPECT_FALSE(hammer.IsDisabled());
    TapCard(u'C');
    TapCard(u'A');
    EXPECT_FALSE(hammer.IsDisabled());
    // T was the last card on the field; with all three on the board the hammer has no target.
    TapCard(u'T');
    EXPECT_TRUE(hammer.IsDisabled());
}

TEST_F(WildAndHammerTest, SmashingTheLastCardScoresNothingAndEndsTheLevel) {
    SetStock("hammer", 1);
    RecordWords();
    Play(22, {Card(3, 2, 0, u'A')});
    Use("hammer");
    // Counted after the hammer is picked up, so that only the smash itself adds to it.
    const auto hits = Plays("hummerHit");
    TapCard(u'A');
    driver.StepSeconds(1.5);
    EXPECT_EQ(Plays("hummerHit"), hits + 1);
    EXPECT_EQ(Plays("hummerExplosion"), 1u);
    EXPECT_FALSE(Field().AnyCardsLeft());
    EXPECT_EQ(LevelController::CurrentLevelScore(), 0);
    EXPECT_TRUE(words.empty());
    EXPECT_EQ(winPanels, 1);
}

}  // namespace
}  // namespace Game::Testing

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/scene/GameObject.h"
#include "scripts/core/Cfg.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/level/DeckCardBehaviour.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/LevelGenerator.h"
#include "scripts/level/ReuseCardBehaviour.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/boosters/RandomizerBoosterBehaviour.h"
#include "scripts/ui/level/boosters/WordFinderBoosterBehaviour.h"
#include "scripts/ui/level/boosters/WordFinderSearch.h"
#include "tests/scripts/ui/level/boosters/BoosterScreenTest.h"
#include "tests/support/LevelCard.h"

namespace Game::Testing {
namespace {

class RandomizerAndFinderTest : public BoosterScreenTest {
protected:
    WordFinderBoosterBehaviour& Finder() const { return *Boosters().wordFinderBtn; }
    RandomizerBoosterBehaviour& Randomizer() const { return *Boosters().randomizerBtn; }
    // The letters of the finder's answer, or "-" when it found none.
    std::string FoundLetters() const {
        const auto cards = Finder().GetLongestWordCards(Field());
        if (!cards)
            return "-";
        std::string letters;
        for (const CardBehaviour* card : *cards)
            letters.push_back(static_cast<char>(card->CardData().letter));
        return letters;
    }
    static void Words(const char* text) { Cfg::dictionary.emplace(text); }
    // Cards spread on the bottom layer, none covering another.
    static std::vector<Scheme::CardData> Spread(std::size_t count) {
        std::vector<Scheme::CardData> cards;
        for (std::size_t i = 0; i < count; ++i)
            cards.push_back(Card(static_cast<int>(i % 6) * 2, static_cast<int>(i / 6) * 2 + 2, 0,
                                 static_cast<char16_t>(u'B' + i % 20)));
        return cards;
    }
};

TEST_F(RandomizerAndFinderTest, TheRandomizerAsksForEveryCardTheLevelStartedWith) {
    SetStock("randomizer", 1);
    Play(36, Spread(30));
    while (Field().Cards().size() > 12)
        Field().RemoveCardFromField(*Field().Cards().back());
    driver.StepFrame();
    Use("randomizer");
    EXPECT_EQ(Stock("randomizer"), 0);
    EXPECT_EQ(LevelGenerator::GeneratorData.letters, 30);
    EXPECT_FALSE(LevelGenerator::GeneratorData.generateOnlyRandomCardsFlag);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].boosterName, "randomizer");
    driver.StepSeconds(1.5);
    EXPECT_EQ(Field().Cards().size(), 12u);
    for (const CardBehaviour* card : Field().Cards())
        EXPECT_FALSE(card->CardData().IsItRandomLetter());
}

// The deal sound starts the way back at 0.5 s; the completion signal comes as the last card starts
// back, and taps reach the cards again once the deal is over.
TEST_F(RandomizerAndFinderTest, TheRandomizerDealsOnItsTimings) {
    SetStock("randomizer", 1);
    Play(36, Spread(11));
    ASSERT_TRUE(TapButton(OnScreen("Boosters/Booster_randomizer/Button")));
    double completedAt = -1;
    double soundAt = -1;
    RandomizerBoosterBehaviour::OnRandomizerComplete.Add(
        [&] { completedAt = Engine::Clock::MonotonicSeconds(); });
    const auto deals = Plays("dealDeck");
    driver.SetFrameTime(0.01);
    const double start = Engine::Clock::MonotonicSeconds();
    ASSERT_TRUE(driver.Tap("Panels/FrontCanvas/UseBoosterPanel/Window/Use"));
    while (Engine::Clock::MonotonicSeconds() - start < 1.2) {
        driver.StepFrame();
        if (soundAt < 0 && Plays("dealDeck") > deals)
            soundAt = Engine::Clock::MonotonicSeconds() - start;
    }
    EXPECT_NEAR(soundAt, 0.5, 0.03);
    EXPECT_NEAR(completedAt - start, 0.5 + 10 * 0.03, 0.03);
    TapCard(*Field().Cards().front());
    EXPECT_EQ(Board().InputCards().size(), 1u);
}

TEST_F(RandomizerAndFinderTest, AReuseCardKeepsItsUsesAcrossTheRandomizer) {
    SetStock("randomizer", 1);
    Scheme::CardData reuse = Card(3, 2, 0, u'O', "r-3");
    Play(36, {Card(1, 2, 0, u'T'), reuse});
    auto* card = dynamic_cast<ReuseCardBehaviour*>(Field().Cards().back());
    ASSERT_NE(card, nullptr);
    card->UseCounter = 2;
    reuse.letter = u'E';
    RandomizerBoosterBehaviour::RandomizeCard(*card, reuse);
    EXPECT_EQ(card->CardData().letter, u'E');
    EXPECT_EQ(card->UseCounter, 2);
}

TEST_F(RandomizerAndFinderTest, TheRandomizerWaitsForAnEmptyBoard) {
    SetStock("randomizer", 1);
    Play(36, Spread(3));
    EXPECT_FALSE(Randomizer().IsDisabled());
    TapCard(*Field().Cards().front());
    EXPECT_TRUE(Randomizer().IsDisabled());
}

// T lies under C: the word takes C first, so T is open by its turn and goes to the board last;
// the word waits there for the player.
TEST_F(RandomizerAndFinderTest, TheFinderMovesACardItsWordUncoversLast) {
    SetStock("finder", 1);
    std::vector<std::string> applied;
    LevelController::OnWordApply.Add([&](const std::string& w, std::int32_t) { applied.push_back(w); });
    Play(47, {Card(1, 2, 0, u'T'), Card(1, 3, 1, u'C'), Card(3, 2, 0, u'A')});
    EXPECT_EQ(FoundLetters(), "CAT");
    Use("finder");
    driver.StepSeconds(1.0);
    EXPECT_EQ(InputBoardBehaviour::CurrentLetters(), "CAT");
    EXPECT_EQ(Stock("finder"), 0);
    EXPECT_EQ(Plays("searchWord"), 1u);
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(Field().LeftCardsCount(), 3);
}

TEST_F(RandomizerAndFinderTest, TheFinderTakesLettersByTheCardsRules) {
    struct Case {
        const char* name;
        const char* words;
        std::vector<Scheme::CardData> cards;
        std::string found;
    };
    const std::vector<Case> cases = {
        {"a reuse card gives a letter per use",
         "TO\nTOO\n",
         {Card(1, 2, 0, u'T'), Card(3, 2, 0, u'O', "r-2")},
         "TOO"},
        {"a locked lock gives none",
         "AX\nKA\n",
         {Card(1, 2, 0, u'A'), Card(3, 2, 0, u'X', "l-1"), Card(5, 2, 0, u'K', "k-1")},
         "KA"},
        {"a dealt wild card is its letter",
         "CAT\nZA\n",
         {Card(1, 2, 0, u'C'), Card(3, 2, 0, u'A'), Card(5, 2, 0, u'Z', "w")},
         "ZA"},
        {"nothing spellable", "CAT\n", {Card(1, 2, 0, u'Q'), Card(3, 2, 0, u'Z')}, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Words(c.words);
        // The deck's open card joins the search: a Q spells none of the words.
        Play(47, c.cards, "Q");
        EXPECT_EQ(FoundLetters(), c.found);
        EXPECT_EQ(Finder().IsDisabled(), c.found == "-");
        EndLevel();
    }
}

TEST_F(RandomizerAndFinderTest, ADisabledFinderTakesNothing) {
    SetStock("finder", 1);
    Play(47, {Card(1, 2, 0, u'Q'), Card(3, 2, 0, u'Z')});
    Finder().OnTap();
    driver.StepSeconds(1.0);
    EXPECT_FALSE(UI::UseBoosterPanel.isShow);
    Finder().Apply();
    driver.StepSeconds(1.0);
    EXPECT_TRUE(Board().InputCards().empty());
    EXPECT_EQ(Stock("finder"), 1);
    EXPECT_TRUE(events.empty());
}

// The answer is kept while the same cards are in play, whatever the dictionary says meanwhile.
TEST_F(RandomizerAndFinderTest, AnUnchangedFieldIsAnsweredFromTheCache) {
    Play(47, {Card(1, 2, 0, u'C'), Card(3, 2, 0, u'A'), Card(5, 2, 0, u'T')});
    EXPECT_EQ(FoundLetters(), "CAT");
    Words("DOG\n");
    EXPECT_EQ(FoundLetters(), "CAT");
    Finder().ClearCache();
    EXPECT_EQ(FoundLetters(), "-");
    Words("AT\n");
    EXPECT_EQ(FoundLetters(), "-");
    Field().RemoveCardFromField(CardOf(u'C'));
    EXPECT_EQ(FoundLetters(), "AT");
}

// The deck's open card gives the last letter and leaves through the deck.
TEST_F(RandomizerAndFinderTest, TheFinderTakesTheDecksOpenCard) {
    SetStock("finder", 1);
    Play(47, {Card(1, 2, 0, u'C'), Card(3, 2, 0, u'A')}, "TX");
    ASSERT_NE(LevelPanel::instance->extraDeck->CurrentCard(), nullptr);
    EXPECT_EQ(FoundLetters(), "CAT");
    Use("finder");
    driver.StepSeconds(1.0);
    EXPECT_EQ(InputBoardBehaviour::CurrentLetters(), "CAT");
    EXPECT_EQ(LevelPanel::instance->extraDeck->CurrentCard(), nullptr);
}

// Only the deck's topmost card that is not taken yet can give a letter; those under it wait.
TEST_F(RandomizerAndFinderTest, TheFinderTakesTheDeckFromTheTopDown) {
    Play(47, {Card(1, 2, 0, u'C'), Card(3, 2, 0, u'A')});
    const auto deckCard = [](char16_t letter) {
        auto* card = Engine::GameObject::Create("Deck")->AddComponent<CardBehaviour>();
        card->SetCard(Card(0, 0, 0, letter), false);
        return card;
    };
    CardBehaviour* t = deckCard(u'T');
    CardBehaviour* x = deckCard(u'X');
    // One search for all: what it keeps from a search (or a word list) must not leak into the next.
    WordFinderSearch search;
    const auto find = [&](const WordFinderSearch::Cards& deck) {
        return search.Find(Field(), deck, *Cfg::dictionary);
    };
    EXPECT_FALSE(find({x, t}));
    const auto found = find({t, x});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->back(), t);
    Words("CATX\n");
    EXPECT_TRUE(find({t, x}));
    EXPECT_EQ(WordFinderSearch::Pool(Field(), {t, x}).size(), 4u);
}

}  // namespace
}  // namespace Game::Testing

/*
 * Feeds small hand-made levels to the level checker and looks through the list of problems it
 * returns, where an empty list means the level is fine. Most cases pair a few fixed cards, which
 * cause the problem, with "*" cards that fill up the rest of the level. Cards are two units wide
 * and high, so neighbours lie 2 apart, and a higher z is nearer the top. Language data is loaded
 * before each test and the configuration is reset after it.
 */
#include "tools/levels/LevelCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripts/core/Cfg.h"
#include "tests/support/LevelCard.h"
#include "tools/levels/GeneratorLanguage.h"

namespace Game::Testing {
namespace {

// Cards of "*" side by side in rows of five from row 4 up, one deep.
std::vector<Scheme::CardData> Rows(int count) {
    std::vector<Scheme::CardData> cards;
    // Card 7, for example, is third in the second row: x is 2 * 2 = 4 and y is 4 + 2 * 1 = 6.
    for (int i = 0; i < count; ++i)
        cards.push_back(Card(2 * (i % 5), 4 + 2 * (i / 5), 0, u'*'));
    return cards;
}

// The "*" cards come after the fixed ones and start at row 4, so fixed cards in rows 0 and 2 stay
// clear of them.
Scheme::LevelData Level(std::int32_t number, std::vector<Scheme::CardData> fixed, int randomCards) {
    Scheme::LevelData level;
    level.level = number;
    level.cards = std::move(fixed);
    for (const auto& card : Rows(randomCards))
        level.cards->push_back(card);
    return level;
}

// Looks for a part of the message, so a problem may also name the card or word concerned.
bool HasProblem(const std::vector<std::string>& problems, const std::string& text) {
    for (const auto& problem : problems)
        if (problem.find(text) != std::string::npos)
            return true;
    return false;
}

class LevelCheckTest : public ::testing::Test {
protected:
    LevelCheckTest() { Tools::LoadLanguage("En"); }
    ~LevelCheckTest() override { Cfg::Reset(); }
};

TEST_F(LevelCheckTest, AStackOfFixedCardsPlaysOnlyWhenEachLetterComesUpInWordOrder) {
    struct Case {
        const char* name;
        std::u16string topDown;
        bool plays;
    };
    // The text is read from the top of the stack down. With five letters the first gets z 4 and
    // the last z 0, so in "THGIL" the L that the word needs first lies at the bottom.
    const std::vector<Case> cases = {
        {"first letter on top", u"LIGHT", true},
        {"last letter on top", u"THGIL", false},
    };
    for (const Case& c : cases) {
        std::vector<Scheme::CardData> stack;
        for (std::size_t i = 0; i < c.topDown.size(); ++i)
            stack.push_back(Card(0, 0, static_cast<int>(c.topDown.size() - 1 - i), c.topDown[i]));
        const auto problems = Tools::LevelCheck::Check(Level(11, stack, 15), {"LIGHT"}, "en", 1, 2);
        EXPECT_EQ(!HasProblem(problems, "not open when its letter is due"), c.plays) << c.name;
        if (c.plays) {
            // The good stack must raise no problem of any kind, not just lack the one searched
            // for.
            EXPECT_EQ(problems, std::vector<std::string>{}) << c.name;
        }
    }
}

TEST_F(LevelCheckTest, AFillThatTakesTheBoundedFallbackIsAProblem) {
    // Twelve letters hold no whole number of vowels within the share, whatever the words.
    const std::vector<Scheme::CardData> reuse = {Card(0, 0, 0, u'D', "r-1"), Card(2, 0, 0, u'A')};
    EXPECT_TRUE(
        HasProblem(Tools::LevelCheck::Check(Level(27, reuse, 10), {"DAD"}, "en", 1, 1), "the fill logged"));
    // One more random card makes thirteen letters, 2 fixed and 11 random, and the same level
    // passes.
    EXPECT_EQ(Tools::LevelCheck::Check(Level(27, reuse, 11), {"DAD"}, "en", 1, 1),
              std::vector<std::string>{});
}

TEST_F(LevelCheckTest, CardsLieWholeOnTheFieldAndApartWithinTheirLayer) {
    struct Case {
        const char* name;
        std::vector<Scheme::CardData> cards;
        const char* problem;
    };
    // Two cards of one layer overlap when they are less than 2 apart on both axes, as (4,4) and
    // (5,5) are. The last case has the same overlap as the third but on different layers, which is
    // allowed, so its problem is null.
    const std::vector<Case> cases = {
        {"half past the right edge", {Card(10, 0, 0, u'*')}, "outside the field"},
        {"half past the top", {Card(0, 12, 0, u'*')}, "outside the field"},
        {"half a card over its neighbour",
         {Card(0, 0, 0, u'*'), Card(1, 0, 0, u'*')},
         "of one layer overlap"},
        {"a corner over a corner", {Card(4, 4, 1, u'*'), Card(5, 5, 1, u'*')}, "of one layer overlap"},
        {"on top, one layer up", {Card(0, 0, 0, u'*'), Card(1, 0, 1, u'*')}, nullptr},
    };
    for (const Case& c : cases) {
        // The eight filler cards are moved up by 2, to rows 6 and 8 of layer 0, where they overlap
        // none of the cards under test.
        auto cards = c.cards;
        for (const auto& card : Rows(8))
            cards.push_back(Card(card.x, card.y + 2, card.z, u'*'));
        Scheme::LevelData level;
        level.level = 30;
        level.cards = cards;
        // No words are planned here, so the complaints about words cannot mix with those about
        // positions.
        const auto problems = Tools::LevelCheck::Check(level, {}, "en", 1, 1);
        if (c.problem) {
            EXPECT_TRUE(HasProblem(problems, c.problem)) << c.name;
        } else {
            EXPECT_EQ(problems, std::vector<std::string>{}) << c.name;
        }
    }
}

TEST_F(LevelCheckTest, PlannedWordsMustUseUpTheFixedCardsInOrder) {
    struct Case {
        const char* name;
        std::vector<Scheme::CardData> fixed;
        std::vector<std::string> words;
        const char* problem;
    };
    // Each level breaks one rule: CAT has no T to draw on, an S remains after CAT, the locked D
    // belongs to DOG while its key is on the C of CAT, and the shuffler also sits on that C, in
    // the second word.
    const std::vector<Case> cases = {
        {"a letter nobody gives",
         {Card(0, 0, 0, u'C'), Card(2, 0, 0, u'A')},
         {"CAT"},
         "neither the field nor the deck"},
        {"a card left over",
         {Card(0, 0, 0, u'C'), Card(2, 0, 0, u'A'), Card(4, 0, 0, u'T'), Card(6, 0, 0, u'S')},
         {"CAT"},
         "do not use up"},
        {"a lock before its key",
         {Card(0, 0, 0, u'D', "l-1"), Card(2, 0, 0, u'O'), Card(4, 0, 0, u'G'), Card(6, 0, 0, u'C', "k-1"),
          Card(8, 0, 0, u'A'), Card(0, 2, 0, u'T')},
         {"DOG", "CAT"},
         "key's word does not come first"},
        {"a shuffler in a later word",
         {Card(0, 0, 0, u'D'), Card(2, 0, 0, u'O'), Card(4, 0, 0, u'G'), Card(6, 0, 0, u'C', "s"),
          Card(8, 0, 0, u'A'), Card(0, 2, 0, u'T')},
         {"DOG", "CAT"},
         "shuffler outside the first word"},
    };
    // Only the expected problem is looked for, so a level may raise others as well.
    for (const Case& c : cases)
        EXPECT_TRUE(
            HasProblem(Tools::LevelCheck::Check(Level(30, c.fixed, 8), c.words, "en", 1, 1), c.problem))
            << c.name;
}

}  // namespace
}  // namespace Game::Testing

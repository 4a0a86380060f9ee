#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripts/core/Flags.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/ui/UI.h"
#include "tests/scripts/ui/level/boosters/BoosterScreenTest.h"
#include "tests/support/LevelCard.h"

namespace Game::Testing {
namespace {

const std::string kHint = "SideItems/RightHolder/HintPlace/Hint/";

class HintTest : public BoosterScreenTest {
protected:
    // C A T D O G side by side; the word list is CAT, DOG.
    static std::vector<Scheme::CardData> CatAndDog() {
        std::vector<Scheme::CardData> cards;
        int x = 1;
        for (char16_t letter : std::u16string(u"CATDOG")) {
            cards.push_back(Card(x, 2, 0, letter));
            x += 2;
        }
        return cards;
    }
    void PlayAt(std::int32_t level, bool paidHint, const std::vector<Scheme::CardData>& cards = CatAndDog()) {
        Flags::paidHint(paidHint);
        SetCurrentLevel(level);
        Play(level, cards);
    }
    void TapHint() { ASSERT_TRUE(TapButton(OnScreen(kHint + "HintButton"))); }
    bool Shown(const std::string& part) const { return driver.Find(OnScreen(part)) != nullptr; }
    std::string Bubble() const {
        return Shown("HintBubble") ? driver.TextOf(OnScreen("HintBubble/Text")) : "";
    }
    void ApplyWord(const std::u16string& letters) {
        for (char16_t letter : letters)
            TapCard(letter);
        ASSERT_TRUE(driver.Tap(OnScreen("Apply")));
        driver.StepSeconds(2.0);
    }
    // The hint events in order, with the money of each.
    std::vector<std::string> HintEvents() const {
        std::vector<std::string> names;
        for (const UseBoosterEvent& e : events)
            names.push_back(e.boosterName + (e.money ? ":" + std::to_string(e.money) : ""));
        return names;
    }
    static std::int32_t Coins() { return Stock(ProfileItems::Coins); }
};

// Up to the free level, and above it while the flag is off, every hint is free and no label shows.
TEST_F(HintTest, HintsAreFreeUpToTheFreeLevelOrWithoutTheFlag) {
    struct Case {
        std::int32_t level;
        bool paidHint;
    };
    for (const Case& c : {Case{10, true}, Case{20, false}}) {
        SCOPED_TRACE(c.level);
        events.clear();
        PlayAt(c.level, c.paidHint);
        const auto coins = Coins();
        TapHint();
        EXPECT_EQ(Bubble(), "Try the word CAT");
        ApplyWord(u"CAT");
        TapHint();
        EXPECT_EQ(Bubble(), "Try the word DOG");
        EXPECT_FALSE(Shown(kHint + "HintCounter"));
        EXPECT_FALSE(Shown(kHint + "HintPrice"));
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(HintEvents(), (std::vector<std::string>{"word_free_hint", "word_free_hint"}));
        EndLevel();
    }
}

TEST_F(HintTest, AboveTheFreeLevelTheFirstHintIsFreeAndTheNextIsBought) {
    Profile::items->SetCountByCheat(ProfileItems::Coins, 100);
    PlayAt(11, true);
    ASSERT_TRUE(Shown(kHint + "HintCounter"));
    EXPECT_EQ(driver.TextOf(OnScreen(kHint + "HintCounter/Text")), "1");
    EXPECT_FALSE(Shown(kHint + "HintPrice"));
    TapHint();
    EXPECT_EQ(Bubble(), "Try the word CAT");
    EXPECT_FALSE(Shown(kHint + "HintCounter"));
    ApplyWord(u"CAT");
    ASSERT_TRUE(Shown(kHint + "HintPrice"));
    EXPECT_EQ(driver.TextOf(OnScreen(kHint + "HintPrice/Text")), "5");
    EXPECT_FALSE(Shown(kHint + "HintCounter"));

    TapHint();
    EXPECT_EQ(Bubble(), "Try the word DOG");
    EXPECT_EQ(Coins(), 95);
    EXPECT_EQ(HintEvents(), (std::vector<std::string>{"word_free_hint", "word_paid_hint:5"}));
}

TEST_F(HintTest, ShortOfCoinsAPaidHintOpensTheBank) {
    Profile::items->SetCountByCheat(ProfileItems::Coins, 4);
    PlayAt(11, true);
    TapHint();
    ApplyWord(u"CAT");
    events.clear();
    TapHint();
    EXPECT_EQ(Shows(UI::BankPanel), 1u);
    EXPECT_FALSE(Shown("HintBubble"));
    EXPECT_EQ(Coins(), 4);
    EXPECT_TRUE(events.empty());
}

// Letters on the board ask to clear it; a field with no word asks to draw. Neither spends a hint.
TEST_F(HintTest, CancelledHintsSayWhyAndSpendNothing) {
    PlayAt(11, true);
    TapCard(u'D');
    TapHint();
    EXPECT_EQ(Bubble(), "Clear the board first");
    TapHint();
    EXPECT_FALSE(Shown("HintBubble"));
    TapCard(u'D');
    TapHint();
    EXPECT_EQ(Bubble(), "Try the word CAT");
    EXPECT_EQ(HintEvents(), (std::vector<std::string>{"word_cancel_hint", "word_free_hint"}));
    EndLevel();

    events.clear();
    PlayAt(11, true, {Card(1, 2, 0, u'Q'), Card(3, 2, 0, u'Z')});
    TapHint();
    EXPECT_EQ(Bubble(), "No words left: draw a card from the deck");
    EXPECT_EQ(HintEvents(), (std::vector<std::string>{"word_cancel_hint"}));
}

// A second look at a pending hint costs nothing; the bubble goes by itself after 5 s, and any
// applied word, not only the hinted one, makes the next tap a new hint.
TEST_F(HintTest, APendingHintIsReplayedUntilAWordIsApplied) {
    Profile::items->SetCountByCheat(ProfileItems::Coins, 100);
    PlayAt(11, true);
    TapHint();
    driver.StepSeconds(4.4);
    EXPECT_TRUE(Shown("HintBubble"));
    driver.StepSeconds(0.4);
    EXPECT_FALSE(Shown("HintBubble"));
    TapHint();
    EXPECT_EQ(Bubble(), "Try the word CAT");
    EXPECT_EQ(Coins(), 100);

    TapHint();
    ApplyWord(u"DOG");
    EXPECT_FALSE(Shown("HintBubble"));
    TapHint();
    EXPECT_EQ(Bubble(), "Try the word CAT");
    EXPECT_EQ(Coins(), 95);
    EXPECT_EQ(HintEvents(),
              (std::vector<std::string>{"word_free_hint", "word_replay_hint", "word_paid_hint:5"}));
}

}  // namespace
}  // namespace Game::Testing

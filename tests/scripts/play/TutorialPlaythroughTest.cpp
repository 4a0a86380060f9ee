/*
 * Leads a new player through the first four levels in English and Russian, mostly by tapping where
 * the tutorial hand points, and checks tips, targets, the board and the reported steps. The four
 * Follow methods must run in order, because each begins on the screen where the previous one
 * ended. They share one guide whose step list keeps growing, so the later ones look only at steps
 * from a given number. The remaining tests boot to the menu at level 5 and start shipped or
 * altered level records directly, to see when a tutorial skips, stays away or overrides the deck.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/SystemInfo.h"
#include "engine/base/Utf8.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "libs/lang/Lang.h"
#include "libs/lang/LangText.h"
#include "libs/ui/TapHandler.h"
#include "scripts/level/CardField.h"
#include "scripts/level/DeckCardBehaviour.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/LevelGoalComponent.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/tutorial/TutorialManager.h"
#include "scripts/tutorial/tutorials/TutorialFourthLevel.h"
#include "scripts/tutorial/ui/TutorialPanel.h"
#include "scripts/tutorial/ui/TutorialTapHand.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/LevelPanel.h"
#include "scripts/ui/menu/HudBehaviour.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFolder.h"
#include "tests/support/game/GameFixture.h"
#include "tests/support/play/TestPlayer.h"
#include "tests/support/play/TutorialGuide.h"

namespace Game {
namespace {

using Scheme::CardData;
using Scheme::LevelData;

constexpr const char* WinButtons = "Panels/FrontCanvas/WinPanel/Main/Window/WinButtons/";
constexpr const char* MenuLevelButton = "Panels/FrontCanvas/MainMenuPanel/LevelButton";
constexpr const char* PlayButton = "Panels/FrontCanvas/PrelevelPanel/Window/PlayButton";
// Draws after which the test player clears the first levels in both languages, the tutorial's
// words included.
constexpr std::uint32_t TutorialDraws = 4;

// The letters each language's first levels are taught with.
struct Letters {
    // Spelled with the last field card of each letter, unlike the second word, which uses the
    // first.
    std::u16string firstWord;
    std::u16string secondWord;
    // The two field letters that follow the deck's open card to make a word of three; the deck
    // card is taken as it comes, so its letter is not listed.
    std::u16string deckWord;
    // The first two letters are taken from the field and the third is drawn from the deck: for
    // EGG, E and G lie on the field and the last G comes from the deck.
    std::u16string fourthWord;
};

// Any language but "ru" gets the English letters.
Letters LettersOf(const std::string& language) {
    if (language == "ru")
        return {u"ЮГ", u"РИС", u"ЕВ", u"СЫН"};
    return {u"DO", u"DAY", u"ET", u"EGG"};
}

LevelPanel& Screen() {
    return *LevelPanel::instance;
}

// Picks among cards with the same letter by their order in the field. With D, O, D, asking for the
// last D scans to the end and gives the third card, while asking for the first stops at once. A
// letter that is not on the field gives null, which callers check before use.
CardBehaviour* FieldCard(char16_t letter, bool last) {
    CardBehaviour* found = nullptr;
    for (CardBehaviour* card : Screen().field->Cards()) {
        if (card->CardData().letter == letter) {
            found = card;
            if (!last)
                break;
        }
    }
    return found;
}

// Where the hand points, for failure messages.
std::string Pointed(const TestSupport::TutorialGuide& guide) {
    const Engine::GameObject* hit = guide.PointedObject();
    return hit ? hit->Path() : "nothing";
}

// Counts a null object as hidden, and also one that is active itself but has an inactive parent.
bool Shown(const Engine::GameObject* object) {
    return object && object->ActiveInHierarchy();
}

// Builds a card for the hand-made levels below, which leave y and z at 0 and so lie in a single
// row.
CardData Card(char16_t letter, std::int32_t x, std::int32_t y = 0, std::int32_t z = 0) {
    CardData card;
    card.letter = letter;
    card.x = x;
    card.y = y;
    card.z = z;
    return card;
}

// A new player's game in one language, started through the real start-up and followed through
// the level tutorials by taps where the hand points.
class TutorialPlaythroughTest : public ::testing::TestWithParam<std::string> {
protected:
    TutorialPlaythroughTest() : game(folder.StoreFile()) {}

    TestSupport::FrameDriver& Driver() { return game.Driver(); }
    const std::string& Language() const { return GetParam(); }

    // A new host on the store, in the test's language, up to its first screen.
    void Boot() {
        game.Boot();
        // Repeated for each boot, so that every run deals the same letters and the move limits
        // below hold.
        TestSupport::TestPlayer::RepeatTheDraws(TutorialDraws);
        // The current facts are copied so that only the language changes. They are set before
        // start-up goes on, because the game must already run in the test's language when its
        // first screen appears.
        Engine::SystemInfo::Facts facts = Engine::SystemInfo::Current();
        facts.languageCode = Language();
        Engine::SystemInfo::Set(facts);
        // A new guide for each boot, attached before start-up so that the first steps are not
        // missed; its list holds only what this host reports.
        guide.emplace(Driver());
        ASSERT_TRUE(game.StepUntilStarted());
        Driver().StepFrame();
    }

    // At the main menu with this current level.
    void BootToMenuAt(std::int32_t level) {
        // The first boot provides a profile to edit, and the second starts from what was saved.
        // The second also replaces the guide, so steps of the new player's first start do not
        // reach the test.
        Boot();
        Profile::levels->data->currentLevel = level;
        Profile::levels->SaveLocal();
        Boot();
        ASSERT_TRUE(UI::MainMenuPanel.isShow);
    }

    // Plays a level record of the current level from the menu, as the pre-level popup's play does.
    void PlayFromMenu(const LevelData& level, bool asCurrentLevel = true) {
        // The tutorials of the levels depend on the player's current level. Passing false leaves
        // that level alone, so the record is played as a replay of an earlier one.
        if (asCurrentLevel)
            Profile::levels->data->currentLevel = level.level;
        LevelController::PlayLevel(level);
        UI::MainMenuPanel.Close();
        ASSERT_TRUE(
            Driver().StepUntil([] { return LevelPanel::instance && Screen().field->IsLoadedLevel(); }));
        Driver().StepSeconds(1);
    }

    // Returns a copy, so a test can replace cards, words or the deck preset without touching the
    // manager's record. The number must be one that exists, as the result is dereferenced
    // unchecked.
    static LevelData Shipped(std::int32_t number) { return *LevelsManager::Instance().GetLevel(number); }

    // Gives 0 when no level is on screen. Level data alone does not tell, as it can outlast the
    // level panel, so both are asked.
    static std::int32_t PlayingLevel() {
        return UI::LevelPanel.isShow && LevelController::LevelData() ? LevelController::LevelData()->level
                                                                     : 0;
    }

    // Filters by step number and not by position: from 12, 13, 15, 14, 16, asking for 15 gives 15,
    // 16 and leaves out the 14 between them.
    std::vector<int> StepsFrom(int first) const {
        std::vector<int> steps;
        for (int step : guide->Steps())
            if (step >= first)
                steps.push_back(step);
        return steps;
    }

    // Taps the button by name, for the step at which no hand points to it.
    void TapApply() {
        ASSERT_TRUE(Driver().Tap("Apply"));
        Driver().StepSeconds(0.3);
    }

    void FollowTheFirstLevel();
    void FollowTheSecondLevel();
    void FollowTheThirdLevel();
    void FollowTheFourthLevel();
    void WinAndContinue();

    TestSupport::TestFolder folder;
    TestSupport::GameFixture game;
    std::optional<TestSupport::TutorialGuide> guide;
};

// Expects level 1 to be running with its tutorial just started, and leaves level 2 on screen with
// no stars earned for level 1.
void TutorialPlaythroughTest::FollowTheFirstLevel() {
    ASSERT_EQ(PlayingLevel(), 1);
    ASSERT_TRUE(guide->WaitForTip());
    EXPECT_EQ(guide->Steps(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(LevelController::IsTutorialLevel());
    // The controls that are not taught yet are hidden. The goal returns with the third tip below,
    // the deck on level 2 and the clear button at the end of the tutorial there.
    EXPECT_FALSE(Shown(&Screen().hud->Object()));
    EXPECT_FALSE(Shown(&Screen().extraDeck->Object()));
    EXPECT_FALSE(Shown(&Screen().goalComponent->Object()));
    EXPECT_FALSE(Shown(&Screen().inputBoard->clearButton->Object()));
    EXPECT_FALSE(Shown(Screen().inputBoard->hintObj.Get()));

    const Letters letters = LettersOf(Language());
    // The first word takes the last card of each letter.
    CardBehaviour* first = FieldCard(letters.firstWord[0], true);
    CardBehaviour* second = FieldCard(letters.firstWord[1], true);
    ASSERT_TRUE(first && second);
    InputBoardBehaviour& board = *Screen().inputBoard;
    EXPECT_EQ(guide->TipKey(), "#tutorial_1_1");
    EXPECT_TRUE(guide->PointsAt(first->Object()));
    // Cards of this level show no score, in line with the level ending without one.
    EXPECT_EQ(second->scoreText->GetText(), "");

    // Touch must be on and the second card active before the taps below. Otherwise they would be
    // ignored for those reasons, and the test would not show that the tutorial blocks them.
    ASSERT_TRUE(
        Driver().StepUntil([&] { return Engine::EventSystem::IsEnabled() && second->IsCardActive(); }));
    // The second card waits its turn: a tap on it does nothing, nor does one on the open field.
    Driver().TapAt(TestSupport::FrameDriver::ScreenCentreOf(second->Object()));
    Driver().TapAt(TestSupport::FrameDriver::ScreenCentreOf(Screen().inputBoard->Object()));
    Driver().StepSeconds(0.3);
    EXPECT_TRUE(board.InputCards().empty());

    guide->TapPointed();
    ASSERT_EQ(board.InputCards(), (std::vector<CardBehaviour*>{first}));
    EXPECT_TRUE(guide->PointsAt(second->Object()));
    guide->TapPointed();
    ASSERT_EQ(board.InputCards(), (std::vector<CardBehaviour*>{first, second}));
    // Placed cards stay: a tap on one does not take it back.
    Driver().TapAt(TestSupport::FrameDriver::ScreenCentreOf(first->Object()));
    EXPECT_EQ(board.InputCards().size(), 2u);

    EXPECT_EQ(guide->TipKey(), "#tutorial_1_2");
    EXPECT_EQ(guide->Steps().back(), 2);
    EXPECT_TRUE(guide->PointsAt(board.applyButton->Object()));
    // Compared with the translation in the running language, so the same check serves both.
    EXPECT_EQ(Driver().TextOf(board.applyButton->Object()),
              VardixGames::Lang::Lang::Translate(LevelTutorial::ApplyButtonKey));
    guide->TapPointed();
    EXPECT_EQ(LevelController::LevelData()->level, 1);

    EXPECT_EQ(guide->TipKey(), "#tutorial_1_3");
    // This tip ends by its own button and not by a tap on a target, hence no hand.
    EXPECT_TRUE(guide->TipHasButton());
    EXPECT_FALSE(guide->HandShown());
    EXPECT_TRUE(Shown(&Screen().goalComponent->Object()));
    guide->TapOk();

    // The second word takes the first card of each letter.
    EXPECT_EQ(guide->TipKey(), "#tutorial_1_4");
    for (char16_t letter : letters.secondWord) {
        // Looked up anew for each letter, with the first matching card expected, so the hand must
        // follow the word's letters and not the order of the cards.
        CardBehaviour* card = FieldCard(letter, false);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(guide->PointsAt(card->Object()))
            << Pointed(*guide) << Engine::Utf8::FromUtf16(std::u16string(1, letter));
        guide->TapPointed();
        ASSERT_FALSE(board.InputCards().empty()) << Pointed(*guide);
        EXPECT_EQ(board.InputCards().back(), card);
    }
    EXPECT_EQ(guide->TipKey(), "#tutorial_1_5");
    // This time the player has to find the apply button alone, so TapApply is used in place of a
    // tap where the hand points.
    EXPECT_FALSE(guide->HandShown());
    TapApply();
    EXPECT_EQ(guide->Steps(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(Driver().StepUntil([] { return !UI::LevelTutorialPanel.isShow; }, 30));

    // Scored nothing, and straight on to the next level without the win panel.
    ASSERT_TRUE(Driver().StepUntil([] { return PlayingLevel() == 2; }, 600));
    EXPECT_FALSE(UI::WinPanel.isShow);
    EXPECT_EQ(Profile::levels->CurrentLevel(), 2);
    EXPECT_EQ(Profile::levels->GetLevelStars(1), 0);
}

// Begins while level 1 may still be handing over, which is why the first tip is waited for. It
// ends on level 3, reached without the win panel.
void TutorialPlaythroughTest::FollowTheSecondLevel() {
    ASSERT_TRUE(Driver().StepUntil([this] { return guide->TipKey() == "#tutorial_2_1"; }, 600));
    EXPECT_EQ(PlayingLevel(), 2);
    EXPECT_FALSE(Shown(&Screen().hud->Object()));
    EXPECT_TRUE(Shown(&Screen().extraDeck->Object()));
    EXPECT_FALSE(Shown(&Screen().inputBoard->clearButton->Object()));
    const Letters letters = LettersOf(Language());
    InputBoardBehaviour& board = *Screen().inputBoard;
    // The order of this list is the order of the taps: the deck's open card, then, in English, E
    // and T from the field. A missing card shows up as null and fails in the loop.
    std::vector<CardBehaviour*> word{Screen().extraDeck->CurrentCard(), FieldCard(letters.deckWord[0], false),
                                     FieldCard(letters.deckWord[1], false)};
    for (CardBehaviour* card : word) {
        ASSERT_NE(card, nullptr);
        // The deck's open card may still be turning face up.
        ASSERT_TRUE(Driver().StepUntil([card] { return card->IsCardActive(); }));
        EXPECT_TRUE(guide->PointsAt(card->Object())) << Pointed(*guide);
        guide->TapPointed();
        ASSERT_FALSE(board.InputCards().empty()) << Pointed(*guide);
        EXPECT_EQ(board.InputCards().back(), card);
    }
    // The tip about applying a word is the same as on level 1.
    EXPECT_EQ(guide->TipKey(), "#tutorial_1_2");
    EXPECT_TRUE(guide->PointsAt(board.applyButton->Object()));
    guide->TapPointed();

    EXPECT_EQ(guide->TipKey(), "#tutorial_2_2");
    EXPECT_TRUE(guide->TipHasButton());
    // The clear button is explained here: it becomes visible, marked by the arrow, and the tip
    // waits for its own button.
    EXPECT_TRUE(guide->ArrowShown());
    EXPECT_TRUE(Shown(&board.clearButton->Object()));
    guide->TapOk();
    EXPECT_EQ(StepsFrom(6), (std::vector<int>{6, 7, 8, 9}));
    EXPECT_TRUE(Driver().StepUntil([] { return !UI::LevelTutorialPanel.isShow; }, 30));

    // A tutorial level hands over to the next as soon as its field is clear.
    TestSupport::TestPlayer player(Driver());
    // The level is checked before the field, because after the hand-over the field would hold the
    // cards of level 3 and the loop would go on playing there. The limit of 100 moves ends a game
    // that makes no progress.
    for (int move = 0; move < 100 && PlayingLevel() == 2 && Screen().field->AnyCardsLeft(); ++move)
        ASSERT_TRUE(player.PlayMove())
            << "stuck on level 2 after " << ::testing::PrintToString(player.Words());
    ASSERT_TRUE(Driver().StepUntil([] { return PlayingLevel() == 3; }, 600));
    EXPECT_FALSE(UI::WinPanel.isShow);
}

// Covers an ordinary level that ends with the win panel, so it finishes in the main menu at level
// 4.
void TutorialPlaythroughTest::FollowTheThirdLevel() {
    ASSERT_EQ(PlayingLevel(), 3);
    // Step 10 comes without a tip, so the step list is the only sign that the tutorial has
    // started.
    ASSERT_TRUE(Driver().StepUntil([this] { return !StepsFrom(10).empty(); }, 600));
    EXPECT_FALSE(Shown(&Screen().hud->Object()));
    EXPECT_TRUE(guide->TipKey().empty());
    TestSupport::TestPlayer player(Driver());
    // A move may be just a draw, so moves are made until the first word is played, which is what
    // brings up the tip.
    for (int move = 0; move < 20 && player.Words().empty(); ++move)
        ASSERT_TRUE(player.PlayMove());
    ASSERT_TRUE(guide->WaitForTip());
    EXPECT_EQ(guide->TipKey(), "#tutorial_3_1");
    EXPECT_TRUE(guide->HandShown());
    guide->TapOk();
    EXPECT_EQ(StepsFrom(10), (std::vector<int>{10, 11}));
    WinAndContinue();
}

// Starts in the menu at level 4 and ends there at level 5, after winning the level the hand leads
// into.
void TutorialPlaythroughTest::FollowTheFourthLevel() {
    // In the menu the hand alone leads through the pre-level popup into the level.
    ASSERT_TRUE(Driver().StepUntil([this] { return guide->HandShown(); }, 300));
    EXPECT_TRUE(guide->TipKey().empty());
    EXPECT_TRUE(guide->PointsAt(*Driver().Find(MenuLevelButton))) << Pointed(*guide);
    EXPECT_EQ(StepsFrom(12), (std::vector<int>{12}));
    guide->TapPointed();
    ASSERT_TRUE(Driver().StepUntil([] { return UI::PrelevelPanel.isShow; }, 30));
    ASSERT_TRUE(Driver().StepUntil([this] { return guide->PointsAt(*Driver().Find(PlayButton)); }, 60))
        << Pointed(*guide);
    EXPECT_EQ(StepsFrom(12), (std::vector<int>{12, 13}));
    guide->TapPointed();
    ASSERT_TRUE(Driver().StepUntil([] { return PlayingLevel() == 4; }, 30));
    ASSERT_TRUE(Driver().StepUntil([this] { return guide->TipKey() == "#tutorial_4_1"; }, 600));
    // The level's tutorial starts inside the play button's tap, before the menu's ends.
    EXPECT_EQ(StepsFrom(12), (std::vector<int>{12, 13, 15, 14}));

    const Letters letters = LettersOf(Language());
    InputBoardBehaviour& board = *Screen().inputBoard;
    ExtraDeckBehaviour& deck = *Screen().extraDeck;
    // Only two of the three letters are taken from the field; the third has to be drawn from the
    // deck.
    for (char16_t letter : letters.fourthWord.substr(0, 2)) {
        CardBehaviour* card = FieldCard(letter, false);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(guide->PointsAt(card->Object())) << Pointed(*guide);
        guide->TapPointed();
        ASSERT_FALSE(board.InputCards().empty()) << Pointed(*guide);
        EXPECT_EQ(board.InputCards().back(), card);
    }
    EXPECT_EQ(guide->TipKey(), "#tutorial_4_2");
    ASSERT_FALSE(deck.CoveredCards().empty());
    // The last of the covered cards is the one the tap draws. It then becomes the current card,
    // and the hand moves to it once it is ready, so the next target is waited for.
    EXPECT_TRUE(guide->PointsAt(deck.CoveredCards().back()->Object()));
    guide->TapPointed();
    ASSERT_TRUE(Driver().StepUntil([&] { return guide->PointsAt(deck.CurrentCard()->Object()); }, 120));
    EXPECT_EQ(deck.CurrentCard()->CardData().letter, letters.fourthWord[2]);
    guide->TapPointed();
    EXPECT_EQ(board.InputCards().size(), 3u);
    EXPECT_EQ(guide->TipKey(), "#tutorial_4_3");
    EXPECT_TRUE(guide->PointsAt(board.applyButton->Object()));
    guide->TapPointed();
    // Step 14 was reported after 15 but is left out here, since the filter goes by number.
    EXPECT_EQ(StepsFrom(15), (std::vector<int>{15, 16, 17, 18, 19, 20}));
    EXPECT_TRUE(Driver().StepUntil([] { return !UI::LevelTutorialPanel.isShow; }, 30));
    // A tutorial that gives up is listed among the skips, so an empty list means that each one ran
    // through.
    EXPECT_TRUE(guide->Skips().empty());
    WinAndContinue();
}

void TutorialPlaythroughTest::WinAndContinue() {
    // Read before playing, since PlayingLevel gives 0 once the level panel has closed.
    const std::int32_t level = PlayingLevel();
    TestSupport::TestPlayer player(Driver());
    ASSERT_TRUE(player.PlayLevel()) << "stuck on level " << level << " after " << player.Words().size();
    ASSERT_TRUE(Driver().StepUntil([] { return UI::WinPanel.isShow; }, 600));
    // Touch is off while the win panel plays its opening, and a tap on the continue button before
    // it returns would be lost.
    ASSERT_TRUE(Driver().StepUntil([] { return Engine::EventSystem::IsEnabled(); }, 600));
    Driver().StepSeconds(2);
    EXPECT_GE(Profile::levels->GetLevelStars(level), 1);
    ASSERT_TRUE(Driver().Tap(std::string(WinButtons) + "ContinueButton"));
    ASSERT_TRUE(Driver().StepUntil([] { return UI::MainMenuPanel.isShow && !UI::WinPanel.isShow; }, 120));
    Driver().StepSeconds(3);
    // Holds only when the level just won was the player's current one, as it is for both callers.
    EXPECT_EQ(Profile::levels->CurrentLevel(), level + 1);
}

// Runs the whole introduction on an empty store in one host. In the expected list 15 precedes 14
// and 18 occurs twice, once in the level and once in the menu, so step numbers are neither sorted
// nor unique to one tutorial.
TEST_P(TutorialPlaythroughTest, ANewPlayerIsLedThroughTheFirstFourLevels) {
    Boot();
    FollowTheFirstLevel();
    FollowTheSecondLevel();
    FollowTheThirdLevel();
    FollowTheFourthLevel();
    // Back in the menu at level 5, the introduction ends with its step 18.
    EXPECT_EQ(guide->Steps(), (std::vector<int>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                11, 12, 13, 15, 14, 16, 17, 18, 19, 20, 18}));
}

// In English, level 1 gets D, D and A, so DO cannot be spelled for want of an O; level 2 gets E, A
// and Y, which leaves ET without its T. The tutorial must then give up and bring back what it had
// hidden, instead of waiting for a card that is not there.
TEST_P(TutorialPlaythroughTest, AMissingCardOnTheFirstTwoLevelsLeavesThemPlayable) {
    const Letters letters = LettersOf(Language());
    struct Case {
        std::int32_t level;
        std::vector<CardData> cards;
        bool extraDeckAndGoalComeBack;
    };
    // Level 1 lacks the first word's second letter; level 2 the deck word's last.
    const Case cases[] = {
        {1,
         {Card(letters.firstWord[0], 0), Card(letters.secondWord[0], 2), Card(letters.secondWord[1], 4)},
         true},
        {2,
         {Card(letters.deckWord[0], 0), Card(letters.secondWord[1], 2), Card(letters.secondWord[2], 4)},
         false},
    };
    for (const Case& c : cases) {
        BootToMenuAt(5);
        // Started after the boots, so only errors logged while this level starts can satisfy the
        // check below.
        TestSupport::LogCapture log;
        LevelData level = Shipped(c.level);
        level.cards = c.cards;
        // Makes the level the current one again, down from 5, as the tutorial would not run on a
        // replay.
        PlayFromMenu(level);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, LevelTutorial::MissingCardLog)) << c.level;
        EXPECT_TRUE(Driver().StepUntil([] { return !UI::LevelTutorialPanel.isShow; }, 30)) << c.level;
        // The tutorial hides these controls when it starts, so seeing them all shows that giving
        // up restores the screen.
        EXPECT_TRUE(Shown(&Screen().hud->Object())) << c.level;
        EXPECT_TRUE(Shown(&Screen().inputBoard->clearButton->Object())) << c.level;
        EXPECT_TRUE(Shown(Screen().inputBoard->hintObj.Get())) << c.level;
        EXPECT_TRUE(Shown(&Screen().extraDeck->Object())) << c.level;
        EXPECT_TRUE(Shown(&Screen().goalComponent->Object())) << c.level;
        // Nothing blocks the field: its first card goes to the board.
        CardBehaviour* card = Screen().field->Cards().front();
        Driver().TapAt(TestSupport::FrameDriver::ScreenCentreOf(card->Object()));
        Driver().StepSeconds(0.5);
        EXPECT_EQ(Screen().inputBoard->InputCards(), (std::vector<CardBehaviour*>{card})) << c.level;
    }
}

TEST_P(TutorialPlaythroughTest, ASecondLevelReplayedAfterItWasWonHasNoTutorial) {
    BootToMenuAt(5);
    // The current level stays 5, which makes level 2 one that has already been won.
    PlayFromMenu(Shipped(2), false);
    Driver().StepSeconds(1);
    EXPECT_FALSE(UI::LevelTutorialPanel.isShow);
    // Covers the menu as well: it was left before the step 18 of level 5 was reported.
    EXPECT_TRUE(StepsFrom(0).empty());
    EXPECT_TRUE(Shown(&Screen().hud->Object()));
}

TEST_P(TutorialPlaythroughTest, TheFourthLevelNeedsItsWordInEnglishAndLettersOfTheLanguage) {
    BootToMenuAt(5);
    LevelData withoutWord = Shipped(4);
    // Leaves out EGG, the word the tutorial teaches in English.
    withoutWord.words = std::vector<std::string>{"GEE"};
    PlayFromMenu(withoutWord);
    Driver().StepSeconds(2);
    // Only English asks for the word; Russian runs regardless.
    EXPECT_EQ(guide->TipKey().empty(), Language() == "en");
    EXPECT_EQ(StepsFrom(15).empty(), Language() == "en");

    BootToMenuAt(5);
    // The manager's own tutorial object is changed, after the last boot and before the level
    // starts. The cast picks it out, because the list holds tutorials by their base type.
    for (const auto& tutorial : TutorialManager::Tutorials()) {
        if (auto* fourth = dynamic_cast<TutorialFourthLevel*>(tutorial.get()))
            fourth->languageData.dataList.clear();
    }
    PlayFromMenu(Shipped(4));
    Driver().StepSeconds(2);
    EXPECT_FALSE(UI::LevelTutorialPanel.isShow);
    // Without letters no card matches: Russian starts and skips at once; English never starts,
    // since the level's words lack the word of no letters.
    const bool starts = Language() != "en";
    // In Russian the tutorial reports its first step, 15, finds no card and is listed as skipped
    // under 4. In English both lists stay empty.
    EXPECT_EQ(guide->Skips(), starts ? std::vector<int>{4} : std::vector<int>{});
    EXPECT_EQ(StepsFrom(15), starts ? std::vector<int>{15} : std::vector<int>{});
}

TEST_P(TutorialPlaythroughTest, TheFourthLevelsDrawnCardShowsItsThirdLetterWhateverTheDeckHolds) {
    const Letters letters = LettersOf(Language());
    BootToMenuAt(5);
    LevelData level = Shipped(4);
    // Without the tutorial the deck would open this letter next.
    level.extraDeckPreset = Engine::Utf8::FromUtf16(Language() == "ru" ? u"АЩ" : u"AQ");
    PlayFromMenu(level);
    ASSERT_TRUE(Driver().StepUntil([this] { return guide->TipKey() == "#tutorial_4_1"; }, 600));
    // These two taps put the first two letters on the board; the tap after the next tip draws from
    // the deck.
    guide->TapPointed();
    guide->TapPointed();
    ASSERT_EQ(guide->TipKey(), "#tutorial_4_2");
    ExtraDeckBehaviour& deck = *Screen().extraDeck;
    guide->TapPointed();
    // The current card is tested for null first, as this is polled while the draw is still under
    // way.
    ASSERT_TRUE(
        Driver().StepUntil([&] { return deck.CurrentCard() && deck.CurrentCard()->IsCardActive(); }, 120));
    EXPECT_EQ(deck.CurrentCard()->CardData().letter, letters.fourthWord[2]);
}

// Runs every test once per language and uses the language code as the name's suffix, so a failure
// tells which one it was in.
INSTANTIATE_TEST_SUITE_P(Languages, TutorialPlaythroughTest, ::testing::Values("en", "ru"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Game

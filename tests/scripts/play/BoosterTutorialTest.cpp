/*
 * Plays the booster tutorials in English and in Russian: boots a game, saves a profile at the
 * wanted level, boots again and taps its way in. A guide reads the tutorial's tip and hand, so a
 * test presses what the player is told to press. A listener on the statistics bus collects the
 * gifts, and the profile tells what was recorded and what stock is left. Two tests replace the
 * level's cards and start it directly. BootToMenuAt has to come first, since it makes the profile,
 * the guide and an empty gift list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/SystemInfo.h"
#include "engine/base/Utf8.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "libs/core/Stats.h"
#include "libs/tav/Panel.h"
#include "scripts/level/CardField.h"
#include "scripts/level/DeckCardBehaviour.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/stats/BalanceChangeEvent.h"
#include "scripts/tutorial/TutorialManager.h"
#include "scripts/tutorial/tutorials/BoosterTutorial.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/LevelPanel.h"
#include "scripts/ui/level/boosters/BoostersBehaviour.h"
#include "scripts/ui/level/boosters/HammerBoosterBehaviour.h"
#include "scripts/ui/level/boosters/HammerBoosterOverlay.h"
#include "scripts/ui/level/boosters/RandomizerBoosterBehaviour.h"
#include "scripts/ui/level/boosters/WildCardBoosterBehaviour.h"
#include "scripts/ui/level/boosters/WordFinderBoosterBehaviour.h"
#include "scripts/ui/menu/HudBehaviour.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFolder.h"
#include "tests/support/game/GameFixture.h"
#include "tests/support/play/TestPlayer.h"
#include "tests/support/play/TutorialGuide.h"

namespace Game {
namespace {

LevelPanel& Screen() {
    return *LevelPanel::instance;
}

BoostersBehaviour& Boosters() {
    return *Screen().boosters;
}

// Takes null as not shown; a hidden parent counts as hidden too.
bool Shown(const Engine::GameObject* object) {
    return object && object->ActiveInHierarchy();
}

// The booster's pressable part, where the tutorial's hand points.
Engine::GameObject* ButtonOf(const BoosterBehaviour& booster) {
    return &booster.button->Object();
}

Scheme::CardData Card(char16_t letter, std::int32_t x, const char* special = nullptr) {
    Scheme::CardData card;
    card.letter = letter;
    card.x = x;
    if (special)
        card.special = special;
    return card;
}

// Answers 0 while the panel is hidden or no level data is there, so a wait for a real level number
// goes on instead of reading null.
std::int32_t PlayingLevel() {
    return UI::LevelPanel.isShow && LevelController::LevelData() ? LevelController::LevelData()->level : 0;
}

// A tutorial's gift as the statistics saw it, with whether the overlay was up by then.
struct Gift {
    std::string item;
    std::int32_t amount;
    // Read while the event is handled: false means the gift came before the tutorial covered the
    // screen.
    bool overlayShown;
};

// A player's game in one language with the booster tutorials ahead, started through the real
// start-up and followed by taps where the hand points.
class BoosterTutorialTest : public ::testing::TestWithParam<std::string> {
protected:
    BoosterTutorialTest()
        : game(folder.StoreFile()),
          onBalance_([this](const BalanceChangeEvent& event) { OnBalance(event); }) {}
    // The bus is static and the delegate holds this, so it has to go before the fixture does.
    ~BoosterTutorialTest() override { VardixGames::Core::Stats::Remove<BalanceChangeEvent>(onBalance_); }

    TestSupport::FrameDriver& Driver() { return game.Driver(); }
    const std::string& Language() const { return GetParam(); }

    // Also serves as a restart on the same store. The language is set after the boot and before
    // the start-up runs, and the guide is made anew for each boot.
    void Boot() {
        game.Boot();
        TestSupport::TestPlayer::RepeatTheDraws();
        // Copies the current facts so that nothing but the language changes.
        Engine::SystemInfo::Facts facts = Engine::SystemInfo::Current();
        facts.languageCode = Language();
        Engine::SystemInfo::Set(facts);
        guide.emplace(Driver());
        // The boot forgot every listener of the bus.
        VardixGames::Core::Stats::Add<BalanceChangeEvent>(onBalance_);
        ASSERT_TRUE(game.StepUntilStarted());
        Driver().StepFrame();
    }

    // At the main menu of a player at this level, the profile changed by `prepare` and saved
    // before the restart.
    void BootToMenuAt(std::int32_t level, const std::function<void()>& prepare = {}) {
        // This first boot gives a loaded profile to edit; the second one below reads it back from
        // the store, so the game starts as it would for a returning player.
        Boot();
        Profile::levels->data->currentLevel = level;
        Profile::levels->SaveLocal();
        if (prepare) {
            prepare();
            Profile::items->SaveLocal();
            Profile::tutorialProgress->SaveLocal();
        }
        Boot();
        ASSERT_TRUE(UI::MainMenuPanel.isShow);
        // The menu's popups (the marathon's start from its level on) are not under test.
        for (Tav::Panel* panel : UI::All()) {
            if (panel->isShow && panel != &UI::MainMenuPanel)
                panel->Close();
        }
        Driver().StepSeconds(0.5);
        // Drops gifts noted during start-up, so a test counts from the menu on.
        gifts.clear();
    }

    // From the menu through the pre-level popup into the current level.
    void EnterLevel() {
        // Kept from before the taps, so the last wait is for this level and not just for a panel.
        const std::int32_t level = Profile::levels->CurrentLevel();
        // Input can still be switched off here, and the tap needs it on.
        ASSERT_TRUE(Driver().StepUntil([] { return Engine::EventSystem::IsEnabled(); }));
        ASSERT_TRUE(Driver().Tap("Panels/FrontCanvas/MainMenuPanel/LevelButton"));
        ASSERT_TRUE(Driver().StepUntil([] { return UI::PrelevelPanel.isShow; }, 60));
        ASSERT_TRUE(Driver().Tap("Panels/FrontCanvas/PrelevelPanel/Window/PlayButton"));
        ASSERT_TRUE(Driver().StepUntil([level] { return PlayingLevel() == level; }, 60));
    }

    // Leaves the level as a player does: the hammer put away, the HUD's home button, then leave
    // and confirm.
    void Quit() {
        if (Shown(&Boosters().hammerOverlay->Object()))
            TapCentreOf(Boosters().hammerOverlay->closeBtn->Object());
        TapCentreOf(Screen().hud->homeButton->Object());
        ASSERT_TRUE(Driver().Tap("Panels/FrontCanvas/RestartPanel/Window/QuitButton"));
        Driver().StepFrames(2);
        ASSERT_TRUE(Driver().Tap("Panels/FrontCanvas/QuitPanel/Window/QuitButton"));
        // Both conditions matter: the next EnterLevel taps on the menu and must not find the old
        // level's panel up.
        ASSERT_TRUE(
            Driver().StepUntil([] { return UI::MainMenuPanel.isShow && !UI::LevelPanel.isShow; }, 120));
        Driver().StepSeconds(1);
    }

    // With the hammer's overlay open, a tap on the field's first open card.
    void SmashAnOpenCard() {
        // Takes the first card that is active and stops; the wait covers the smash itself plus
        // half a second.
        for (CardBehaviour* card : Screen().field->Cards()) {
            if (card->IsCardActive()) {
                TapCentreOf(card->Object());
                Driver().StepSeconds(HammerBoosterOverlay::SmashSeconds + 0.5);
                return;
            }
        }
        ADD_FAILURE() << "no open card to smash";
    }

    // The words applied while `tap` runs and the screen answers.
    std::vector<std::string> AppliedWordsOnTap(const std::function<void()>& tap) {
        std::vector<std::string> applied;
        // Holds a reference to the local list, so it is taken off again before the function
        // returns.
        const Engine::Delegate<void(const std::string&, std::int32_t)> onWord(
            [&applied](const std::string& word, std::int32_t) { applied.push_back(word); });
        LevelController::OnWordApply.Add(onWord);
        tap();
        // Catches a word that is applied some frames after the tap, not in it.
        Driver().StepSeconds(0.5);
        LevelController::OnWordApply.Remove(onWord);
        return applied;
    }

    // Goes through the screen like a finger, not through the object's handler, and gives the
    // answer 0.3 seconds to show.
    void TapCentreOf(const Engine::GameObject& object) {
        Driver().TapAt(TestSupport::FrameDriver::ScreenCentreOf(object));
        Driver().StepSeconds(0.3);
    }

    // Whether the kind's start condition holds now, chosen or not.
    static bool Qualifies(const std::string& name) {
        for (const auto& tutorial : TutorialManager::Tutorials()) {
            if (tutorial->Name() == name)
                return tutorial->StartCondition();
        }
        // Tells a misspelt name apart from a condition that is simply false.
        ADD_FAILURE() << "no tutorial " << name;
        return false;
    }

    static bool Recorded(const std::string& name) { return Profile::tutorialProgress->IsCompleted(name); }
    static std::int32_t Stock(const std::string& item) { return Profile::items->GetCount(item); }

    // Declared before game, whose constructor asks it for the store file.
    TestSupport::TestFolder folder;
    TestSupport::GameFixture game;
    std::optional<TestSupport::TutorialGuide> guide;
    // The tutorial's gifts since the last boot to the menu.
    std::vector<Gift> gifts;

private:
    void OnBalance(const BalanceChangeEvent& event) {
        // Income, free and from the tutorial: spending a booster or a gift from elsewhere leaves
        // the list alone.
        if (event.income && event.source.type == BalanceChangeSource::TypeFree &&
            event.source.name == BalanceChangeSource::SourceTutorial)
            gifts.push_back({event.resource, event.amount, UI::LevelTutorialPanel.isShow});
    }

    Engine::Delegate<void(const BalanceChangeEvent&)> onBalance_;
};

TEST_P(BoosterTutorialTest, TheWildCardTutorialGivesThreeAndLeadsAWordStartedWithTheWildCard) {
    BootToMenuAt(11);
    EnterLevel();
    ASSERT_TRUE(Driver().StepUntil([this] { return guide->TipKey() == "#booster_tutorial_1"; }, 600));
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].item, ProfileItems::BoosterWildCard);
    EXPECT_EQ(gifts[0].amount, BoosterTutorial::GiftCount);
    EXPECT_FALSE(gifts[0].overlayShown);
    EXPECT_EQ(Stock(ProfileItems::BoosterWildCard), 3);
    // The gift has its own record, written at once; the tutorial's record, without the prefix,
    // comes at the end.
    EXPECT_TRUE(Recorded("freeTutorialWildCard"));

    WildCardBoosterBehaviour& button = *Boosters().wildcardBtn;
    InputBoardBehaviour& board = *Screen().inputBoard;
    EXPECT_TRUE(guide->PointsAt(*ButtonOf(button)));
    guide->TapPointed();
    // One tap, no popup: the wild card is on the board.
    EXPECT_FALSE(UI::UseBoosterPanel.isShow);
    ASSERT_EQ(board.InputCards().size(), 1u);
    EXPECT_EQ(InputBoardBehaviour::CurrentLetters(), "*");

    EXPECT_EQ(guide->TipKey(), "#booster_tutorial_2");
    guide->TapOk();
    // Five letters in either language; with the wild card in front the board ends at 6.
    const std::u16string letters = Language() == "ru" ? u"ОПРОС" : u"LIGHT";
    for (char16_t letter : letters) {
        ASSERT_TRUE(guide->HandShown());
        // Remembered before the tap, since the hand moves on with it; the path serves the failure
        // message.
        const Engine::GameObject* pointed = guide->PointedObject();
        guide->TapPointed();
        ASSERT_FALSE(board.InputCards().empty());
        EXPECT_EQ(board.InputCards().back()->CardData().letter, letter)
            << (pointed ? pointed->Path() : "nothing");
    }
    EXPECT_EQ(board.InputCards().size(), 6u);
    // In English the board shows the wild card as F, in Russian the star stays; the applied word's
    // text is checked below for English alone.
    EXPECT_EQ(InputBoardBehaviour::CurrentLetters(), Language() == "ru" ? "*ОПРОС" : "FLIGHT");
    EXPECT_EQ(guide->TipKey(), "#booster_tutorial_3");

    // The ASSERT inside leaves just the lambda, so the count below is what stops the test when no
    // word was applied.
    const std::vector<std::string> applied =
        AppliedWordsOnTap([this] { ASSERT_TRUE(Driver().Tap("Apply")); });
    ASSERT_EQ(applied.size(), 1u);
    if (Language() == "en") {
        EXPECT_EQ(applied[0], "FLIGHT");
    }
    EXPECT_TRUE(Driver().StepUntil([] { return !UI::LevelTutorialPanel.isShow; }, 30));
    EXPECT_TRUE(Recorded("TutorialWildCard"));
    // Three given, one placed.
    EXPECT_EQ(Stock(ProfileItems::BoosterWildCard), 2);

    // Afterwards the button is the booster's own again: a tap asks through the use-booster popup.
    ASSERT_TRUE(Driver().StepUntil(
        [&button] { return !button.IsDisabled() && Engine::EventSystem::IsEnabled(); }, 600));
    TapCentreOf(*ButtonOf(button));
    EXPECT_TRUE(UI::UseBoosterPanel.isShow);
    // The popup asks first, so nothing is on the board yet.
    EXPECT_EQ(board.InputCards().size(), 0u);
}

TEST_P(BoosterTutorialTest, TheHammerTutorialRecordsOnlyAWinAndShowsAgainAfterAQuitWithoutASecondGift) {
    BootToMenuAt(22);
    EnterLevel();
    ASSERT_TRUE(Driver().StepUntil([this] { return guide->TipKey() == "#booster_tutorial_4"; }, 600));
    EXPECT_EQ(gifts.size(), 1u);
    EXPECT_EQ(Stock(ProfileItems::BoosterHammer), 3);
    EXPECT_TRUE(guide->PointsAt(*ButtonOf(*Boosters().hammerBtn)));
    guide->TapPointed();
    // The tap starts the hammer at once; the overlay of the tutorial is gone.
    EXPECT_FALSE(UI::UseBoosterPanel.isShow);
    EXPECT_TRUE(Shown(&Boosters().hammerOverlay->Object()));
    EXPECT_TRUE(Driver().StepUntil([] { return !UI::LevelTutorialPanel.isShow; }, 30));
    // Using the hammer closes the overlay but records nothing; the win further down does.
    EXPECT_FALSE(Recorded("TutorialHammer"));

    Quit();
    EnterLevel();
    ASSERT_TRUE(Driver().StepUntil([this] { return guide->TipKey() == "#booster_tutorial_4"; }, 600));
    // No boot lies between the two visits, so the list was not cleared: still 1 means the second
    // visit gave nothing.
    EXPECT_EQ(gifts.size(), 1u);
    // Starts the hammer again, which the next step needs: it taps a card with the overlay open.
    guide->TapPointed();
    SmashAnOpenCard();
    TestSupport::TestPlayer player(Driver());
    ASSERT_TRUE(player.PlayLevel()) << "stuck on level 22 after " << player.Words().size() << " words";
    ASSERT_TRUE(Driver().StepUntil([] { return UI::WinPanel.isShow; }, 600));
    EXPECT_TRUE(Recorded("TutorialHammer"));
}

// A card tutorial that qualifies as well: the booster tutorial's priority wins over kind order.
TEST_P(BoosterTutorialTest, OnLevel22TheHammerTutorialBeatsAQualifyingCardTutorial) {
    BootToMenuAt(22);
    // A copy: the number stays 22 and just the cards change, so both tutorials can start.
    Scheme::LevelData level = *LevelsManager::Instance().GetLevel(22);
    // An open lock with its key on the top layer.
    level.cards = {Card(u'A', 0, "l-1"), Card(u'T', 2, "k-1"), Card(u'E', 4)};
    // Started directly, since the menu would load the shipped cards; the menu then has to be
    // closed by hand.
    LevelController::PlayLevel(level);
    UI::MainMenuPanel.Close();
    ASSERT_TRUE(Driver().StepUntil([] { return LevelPanel::instance && Screen().field->IsLoadedLevel(); }));
    ASSERT_TRUE(Driver().StepUntil([this] { return !guide->TipKey().empty(); }, 600));
    EXPECT_EQ(guide->TipKey(), "#booster_tutorial_4");
    ASSERT_NE(TutorialManager::Current(), nullptr);
    EXPECT_EQ(TutorialManager::Current()->Name(), "TutorialHammer");
    // Proves that there was a rival; without it the hammer would win with nobody to beat.
    EXPECT_TRUE(Qualifies("TutorialCardLock"));
}

// With the gift given before: no second gift; the tutorial runs on the stock there is, and at none
// the hammer's adds one while the others only warn.
TEST_P(BoosterTutorialTest, AfterTheGiftTheTutorialsRunOnTheStockAndAtNoneOnlyTheHammerAddsOne) {
    struct Case {
        std::int32_t level;
        const char* item;
        const char* tutorial;
        std::int32_t stock;
        // Null skips the warning check; a null tip, by contrast, demands that no tip is shown.
        const char* warning;
        const char* tip;
        std::int32_t stockAfter;
    };
    // The wild card runs on its 2 and gets no gift, the hammer goes from 0 to 1 by a gift of one,
    // the last two stay at 0 without a tip. The escape in the warnings is a Cyrillic letter that
    // looks like a Latin C, so typing a plain C would not match.
    const Case cases[] = {
        {11, ProfileItems::BoosterWildCard, "TutorialWildCard", 2, nullptr, "#booster_tutorial_1", 2},
        {22, ProfileItems::BoosterHammer, "TutorialHammer", 0,
         "[TutorialHammer] Booster added to allow passing the level", "#booster_tutorial_4", 1},
        {36, ProfileItems::BoosterRandomizer, "TutorialRandomizer", 0,
         "[TutorialRandomizer] \u0421an not show tutorial, all boosters are spent", nullptr, 0},
        {47, ProfileItems::BoosterWordFinder, "TutorialWordFinder", 0,
         "[TutorialWordFinder] \u0421an not show tutorial, all boosters are spent", nullptr, 0},
    };
    for (const Case& c : cases) {
        BootToMenuAt(c.level, [&] {
            Profile::items->SetCountByCheat(c.item, c.stock);
            // This entry marks the gift as given; the tutorial's own name stays out, so it can
            // still run.
            Profile::tutorialProgress->AddCompleted(std::string("free") + c.tutorial);
        });
        TestSupport::LogCapture log;
        EnterLevel();
        // Time for a tip to come, or to prove that none does.
        Driver().StepSeconds(3);
        if (c.warning) {
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.warning)) << c.level;
        }
        // Only the hammer's one comes, from the gift's source.
        const bool added = c.stockAfter > c.stock;
        EXPECT_EQ(gifts.size(), added ? 1u : 0u) << c.level;
        EXPECT_TRUE(gifts.empty() || (gifts[0].item == c.item && gifts[0].amount == 1)) << c.level;
        EXPECT_EQ(guide->TipKey(), c.tip ? c.tip : "") << c.level;
        EXPECT_EQ(Stock(c.item), c.stockAfter) << c.level;
        EXPECT_FALSE(Recorded(c.tutorial)) << c.level;
    }
}

TEST_P(BoosterTutorialTest, TheRandomizerTutorialGivesNewLettersWithOneTap) {
    BootToMenuAt(36);
    EnterLevel();
    ASSERT_TRUE(Driver().StepUntil([this] { return guide->TipKey() == "#booster_tutorial_8"; }, 600));
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].item, ProfileItems::BoosterRandomizer);
    EXPECT_FALSE(gifts[0].overlayShown);
    EXPECT_TRUE(guide->PointsAt(*ButtonOf(*Boosters().randomizerBtn)));
    guide->TapPointed();
    EXPECT_FALSE(UI::UseBoosterPanel.isShow);
    // Given 3, and the tap itself uses one up.
    EXPECT_EQ(Stock(ProfileItems::BoosterRandomizer), 2);
    EXPECT_TRUE(Driver().StepUntil([] { return !UI::LevelTutorialPanel.isShow; }, 30));
    EXPECT_TRUE(Recorded("TutorialRandomizer"));
}

TEST_P(BoosterTutorialTest, TheWordFinderTutorialBringsAWordToTheBoardAndLeadsItsApply) {
    BootToMenuAt(47);
    EnterLevel();
    ASSERT_TRUE(Driver().StepUntil([this] { return guide->TipKey() == "#booster_tutorial_6"; }, 600));
    // The level's open reuse card has its own tutorial, which the word finder's priority beats.
    EXPECT_TRUE(Qualifies("TutorialCardReuse"));
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].item, ProfileItems::BoosterWordFinder);
    InputBoardBehaviour& board = *Screen().inputBoard;
    EXPECT_TRUE(guide->PointsAt(*ButtonOf(*Boosters().wordFinderBtn)));
    guide->TapPointed();
    EXPECT_FALSE(UI::UseBoosterPanel.isShow);
    // The tip waits for the found word's cards to land.
    EXPECT_TRUE(guide->TipKey().empty());
    ASSERT_TRUE(Driver().StepUntil([this] { return guide->TipKey() == "#booster_tutorial_7"; }, 300));
    EXPECT_FALSE(board.InputCards().empty());
    EXPECT_TRUE(guide->PointsAt(board.applyButton->Object()));
    // Which word is found is left open; it is kept for the failure message.
    const std::string word = InputBoardBehaviour::CurrentLetters();
    std::vector<std::string> applied = AppliedWordsOnTap([this] { guide->TapPointed(); });
    EXPECT_EQ(applied.size(), 1u) << word;
    EXPECT_TRUE(Driver().StepUntil([] { return !UI::LevelTutorialPanel.isShow; }, 30));
    EXPECT_TRUE(Recorded("TutorialWordFinder"));
}

TEST_P(BoosterTutorialTest, TheWordFinderTutorialWaitsWhileNoWordCanBeFound) {
    BootToMenuAt(47);
    // No word on the field until the deck opens its card.
    Scheme::LevelData level = *LevelsManager::Instance().GetLevel(47);
    const bool russian = Language() == "ru";
    // With an O the cards can spell TWO, in Russian КОТ; without it the two cards give no word,
    // and neither Q nor Ъ helps.
    level.cards = {Card(russian ? u'Т' : u'T', 0), Card(russian ? u'К' : u'W', 2)};
    level.extraDeckPreset = Engine::Utf8::FromUtf16(russian ? u"ЪО" : u"QO");
    LevelController::PlayLevel(level);
    UI::MainMenuPanel.Close();
    ASSERT_TRUE(Driver().StepUntil([] { return LevelPanel::instance && Screen().field->IsLoadedLevel(); }));
    Driver().StepSeconds(3);
    EXPECT_TRUE(Boosters().wordFinderBtn->IsDisabled());
    EXPECT_TRUE(guide->TipKey().empty());
    // The gift waits together with the tutorial, so nothing is given before it can be used.
    EXPECT_TRUE(gifts.empty());

    ExtraDeckBehaviour& deck = *Screen().extraDeck;
    ASSERT_FALSE(deck.CoveredCards().empty());
    // Opening the deck's card brings in the missing letter, and the tutorial starts then without a
    // new level.
    TapCentreOf(deck.CoveredCards().back()->Object());
    ASSERT_TRUE(Driver().StepUntil([this] { return guide->TipKey() == "#booster_tutorial_6"; }, 300));
    EXPECT_EQ(gifts.size(), 1u);
}

// Runs each test above once per language. The parameter also ends the test's name, where
// GoogleTest takes letters, digits and underscores, so a code with a hyphen would not do.
INSTANTIATE_TEST_SUITE_P(Languages, BoosterTutorialTest, ::testing::Values("en", "ru"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Game

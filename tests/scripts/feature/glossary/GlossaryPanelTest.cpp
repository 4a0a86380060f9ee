// The glossary on the level screen, tapped as a player would: the button's looks, the pages of
// the level's definitions newest first, the board's word looked up, and the offline text.

#include "scripts/feature/glossary/GlossaryPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "libs/lang/Lang.h"
#include "libs/net/InternetChecker.h"
#include "scripts/feature/glossary/GlossaryButton.h"
#include "scripts/feature/glossary/GlossaryPage.h"
#include "tests/scripts/feature/glossary/GlossaryFixture.h"
#include "tests/scripts/level/LevelScreenFixture.h"

namespace Game::Feature::ExplanatoryDictionary {
namespace {

using TestSupport::HttpReply;
using VardixGames::Lang::Lang;

// Plays a level and works the glossary by taps, then reads the labels, pages and button state back
// from the live objects. Definitions come in two ways: Found hands them straight to the manager
// without a request, while routes on the test server exercise a real lookup, which needs
// AwaitNetwork. Spell leaves a word on the board unapplied, which is what makes the panel show
// that word instead of the level's list. Panel() is null while the glossary is closed, so Word and
// Definition may be called only after OpenGlossary.
class GlossaryPanelTest : public GlossaryFixtureOn<Testing::LevelScreenFixture> {
protected:
    GlossaryPanelTest() {
        GlossaryPanel::Register();
        SetCurrentLevel(7);
    }
    // The flag is static and outlives the fixture. Clearing it here also covers a test that stops
    // early at a failed ASSERT.
    ~GlossaryPanelTest() override { VardixGames::Net::InternetChecker::debugDisconnect = false; }

    // A definition that arrived in this level.
    static void Found(const std::string& word, const std::string& definition) {
        // Takes the path of a network answer, through Response, so the word enters the level's
        // cache with no request counted. The data optional must be filled before its fields can be
        // set.
        Scheme::GlossaryResponse entry;
        entry.status = 200;
        entry.data.emplace();
        entry.data->word = word;
        entry.data->definition = definition;
        Manager().Response(&entry);
    }

    GlossaryButton& Button() {
        // The button must be found even when it is inactive: the level three test reads its state
        // while it is hidden.
        auto* object = driver.FindAny("GlossaryButton");
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<GlossaryButton>();
    }

    // A cast of null gives null, so a closed panel can be tested with a plain comparison.
    GlossaryPanel* Panel() { return dynamic_cast<GlossaryPanel*>(UI::GlossaryPanel.behaviour.Get()); }

    // Puts the word's cards on the board without applying it.
    void Spell(const std::u16string& word) {
        for (char16_t letter : word)
            TapCard(letter);
    }

    void OpenGlossary() {
        ASSERT_TRUE(driver.Tap("GlossaryButton"));
        driver.StepFrames(3);
        ASSERT_NE(Panel(), nullptr);
    }

    std::string Word() { return Panel()->descriptionWord->GetText(); }
    std::string Definition() { return Panel()->descriptionDefinition->GetText(); }
    // A component that doesn't exist counts as hidden.
    static bool Shown(Engine::Component* part) { return part && part->Object().ActiveInHierarchy(); }
};

TEST_F(GlossaryPanelTest, ThreeDefinitionsOpenOnTheNewestAndWalkToTheOldest) {
    Play(FixtureLevel());
    // Found in order of arrival, oldest first, so the pages run the other way: 0 is cod, 1 is dog,
    // 2 is cat.
    Found("cat", "A small furry animal.");
    Found("dog", "A loyal animal.");
    Found("cod", "A sea fish.");
    OpenGlossary();
    GlossaryPanel& panel = *Panel();
    ASSERT_EQ(panel.pages.size(), 3u);
    EXPECT_EQ(Word(), "COD");
    EXPECT_EQ(Definition(), "A sea fish.");
    // "Next" leads to older words, so the newest page has no previous one.
    EXPECT_TRUE(Shown(panel.nextButton.Get()));
    EXPECT_FALSE(Shown(panel.previousButton.Get()));
    // The template is no page of the strip.
    EXPECT_EQ(panel.scrollContent->Object().ChildCount(), 3);

    struct Step {
        const char* button;
        const char* word;
        bool next, previous;
    };
    // The pages visited are 1, 2, 1, 0. At either end the button that would lead past the strip is
    // hidden.
    const Step steps[] = {
        {"NextButton", "DOG", true, true},
        {"NextButton", "CAT", false, true},
        {"PreviousButton", "DOG", true, true},
        {"PreviousButton", "COD", true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.button) + " to " + step.word);
        ASSERT_TRUE(driver.Tap(step.button));
        driver.StepFrames(2);
        EXPECT_EQ(Word(), step.word);
        EXPECT_EQ(Shown(panel.nextButton.Get()), step.next);
        EXPECT_EQ(Shown(panel.previousButton.Get()), step.previous);
        int active = 0;
        // Counting over all pages also catches an old page that stayed active beside the new one.
        for (auto& page : panel.pages)
            active += page->IsActive() ? 1 : 0;
        EXPECT_EQ(active, 1);
        // The page keeps the word as it arrived, in lower case; only the label shows capitals.
        EXPECT_EQ(panel.currentPage->item.data->word, Engine::Utf8::ToLower(step.word));
    }

    // A tap on a page shows it.
    driver.TapAt(TestSupport::FrameDriver::ScreenCentreOf(panel.pages[1]->Object()));
    // The walk ended on page 0, so this tap has to change the page and not merely confirm it.
    driver.StepFrames(2);
    EXPECT_EQ(Word(), "DOG");
    EXPECT_EQ(Definition(), "A loyal animal.");
    EXPECT_TRUE(panel.pages[1]->IsActive());
    EXPECT_FALSE(panel.pages[0]->IsActive());
}

TEST_F(GlossaryPanelTest, TheStripScrollsToTheCurrentPageAsAShareOfThePages) {
    Play(FixtureLevel());
    for (const char* word : {"one", "two", "three", "four", "five"})
        Found(word, std::string("The number ") + word + ".");
    OpenGlossary();
    GlossaryPanel& panel = *Panel();
    ASSERT_EQ(panel.pages.size(), 5u);
    // Jumps instead of single steps, with both ends included, so the position must come from the
    // index and not from the move before.
    for (int index : {3, 1, 4, 0}) {
        SCOPED_TRACE(index);
        panel.OnPageTap(*panel.pages[static_cast<std::size_t>(index)]);
        driver.StepFrames(2);
        // The position is the index over the last index. With five pages, page 3 stands at 3 / 4 =
        // 0.75, page 4 at 1 and page 0 at 0.
        EXPECT_FLOAT_EQ(panel.scroll->HorizontalNormalizedPosition(), static_cast<float>(index) / 4);
        EXPECT_EQ(panel.currentPage.Get(), panel.pages[static_cast<std::size_t>(index)].Get());
    }
}

TEST_F(GlossaryPanelTest, OneDefinitionHasNoStripAndNoneShowsTheEmptyLook) {
    Play(FixtureLevel());
    OpenGlossary();
    EXPECT_TRUE(Panel()->emptyState->ActiveInHierarchy());
    EXPECT_FALSE(Shown(Panel()->descriptionDefinition.Get()));
    ASSERT_TRUE(driver.Tap("CloseButton"));
    driver.StepFrames(3);
    EXPECT_EQ(Panel(), nullptr);

    Found("cat", "A small furry animal.");
    OpenGlossary();
    EXPECT_EQ(Word(), "CAT");
    // A single definition is shown in the description alone, without building a page for it.
    EXPECT_TRUE(Panel()->pages.empty());
    EXPECT_FALSE(Shown(Panel()->nextButton.Get()));
    EXPECT_FALSE(Shown(Panel()->previousButton.Get()));
}

TEST_F(GlossaryPanelTest, TheButtonFollowsTheDefinitionsTheBoardAndThePanel) {
    Define("CAT", "A small furry animal.");
    Play(FixtureLevel());
    EXPECT_TRUE(Button().Object().ActiveInHierarchy());
    // The states run Empty, Normal, Opened, Normal, Selected, Normal: a kept definition ends
    // Empty, the open panel gives Opened, and an unapplied correct word gives Selected.
    EXPECT_EQ(Button().CurrentState(), GlossaryState::Empty);

    SpellAndApply(u"CAT");
    AwaitNetwork();
    EXPECT_EQ(Button().CurrentState(), GlossaryState::Normal);

    OpenGlossary();
    EXPECT_EQ(Button().CurrentState(), GlossaryState::Opened);
    ASSERT_TRUE(driver.Tap("CloseButton"));
    driver.StepFrames(3);
    EXPECT_EQ(Button().CurrentState(), GlossaryState::Normal);

    Spell(u"DOG");
    // DOG has no route and nothing is awaited, so the word is judged correct without the server.
    EXPECT_TRUE(Button().HasCorrectWord());
    EXPECT_EQ(Button().CurrentState(), GlossaryState::Selected);
    ASSERT_TRUE(driver.Tap("Clear"));
    driver.StepFrames(3);
    EXPECT_FALSE(Button().HasCorrectWord());
    EXPECT_EQ(Button().CurrentState(), GlossaryState::Normal);
}

TEST_F(GlossaryPanelTest, AtLevelThreeThereIsNoButtonButWordsAreStillLookedUp) {
    SetCurrentLevel(3);
    Define("CAT", "A small furry animal.");
    Play(FixtureLevel(3));
    EXPECT_FALSE(Button().Object().ActiveInHierarchy());
    SpellAndApply(u"CAT");
    AwaitNetwork();
    EXPECT_EQ(RequestCount(), 1u);
    EXPECT_EQ(Words(Manager().CurrentLevelCache), (std::vector<std::string>{"CAT"}));
}

TEST_F(GlossaryPanelTest, ACorrectBoardWordShowsItsCachedDefinitionAtOnce) {
    Play(FixtureLevel());
    Found("CAT", "A small furry animal.");
    Spell(u"CAT");
    OpenGlossary();
    EXPECT_EQ(Word(), "CAT");
    EXPECT_EQ(Definition(), "A small furry animal.");
    EXPECT_EQ(RequestCount(), 0u);
    // With a correct word on the board the button stays Selected even while the panel is open,
    // where it would otherwise be Opened.
    EXPECT_EQ(Button().CurrentState(), GlossaryState::Selected);
}

TEST_F(GlossaryPanelTest, ABoardWordIsLookedUpWithAWaitingTextAndAFailureSaysSo) {
    Play(FixtureLevel());
    http.Route("GET", "/words/definition/eng/CAT",
               HttpReply::Json(Answer("CAT", "A small furry animal.")).Delay(0.2));
    // The answer's delay of 0.2 seconds leaves time to see the waiting text before it is replaced.
    Spell(u"CAT");
    OpenGlossary();
    EXPECT_EQ(Word(), "CAT");
    EXPECT_EQ(Definition(), Lang::Translate("#glossary_wait"));
    AwaitNetwork();
    EXPECT_EQ(Definition(), "A small furry animal.");
    // Shown, not kept.
    EXPECT_TRUE(Manager().CurrentLevelCache.empty());
    ASSERT_TRUE(driver.Tap("CloseButton"));
    driver.StepFrames(3);

    // The word is still on the board and its definition wasn't kept, so opening the panel again
    // sends a second request, which now meets the error.
    http.Route("GET", "/words/definition/eng/CAT", HttpReply::Text("busy", 500));
    OpenGlossary();
    AwaitNetwork();
    EXPECT_EQ(Definition(), Lang::Translate("#glossary_error"));
}

TEST_F(GlossaryPanelTest, AnAnswerAfterThePanelClosedReachesNothing) {
    Play(FixtureLevel());
    http.Route("GET", "/words/definition/eng/CAT",
               HttpReply::Json(Answer("CAT", "A small furry animal.")).Delay(0.3));
    Spell(u"CAT");
    OpenGlossary();
    ASSERT_TRUE(driver.Tap("CloseButton"));
    driver.StepFrames(3);
    ASSERT_EQ(Panel(), nullptr);
    // The answer lands here with no panel left to show it.
    AwaitNetwork();
    // Closing the panel took no cards back, so CAT still selects the button.
    EXPECT_EQ(Button().CurrentState(), GlossaryState::Selected);
}

TEST_F(GlossaryPanelTest, OfflineTheErrorShowsAtOnceAndNothingIsSent) {
    Play(FixtureLevel());
    // A kept definition, to show that offline the error replaces even what needs no request.
    Found("COD", "A sea fish.");
    VardixGames::Net::InternetChecker::debugDisconnect = true;
    // The board stays empty in the first round and holds CAT in the second, so both the list and
    // the lookup are tried offline.
    for (bool boardWord : {false, true}) {
        SCOPED_TRACE(boardWord);
        if (boardWord) {
            Spell(u"CAT");
        }
        OpenGlossary();
        EXPECT_EQ(Definition(), Lang::Translate("#glossary_error"));
        EXPECT_FALSE(Shown(Panel()->descriptionWord.Get()));
        EXPECT_TRUE(Panel()->pages.empty());
        ASSERT_TRUE(driver.Tap("CloseButton"));
        driver.StepFrames(3);
    }
    EXPECT_EQ(RequestCount(), 0u);
}

}  // namespace
}  // namespace Game::Feature::ExplanatoryDictionary

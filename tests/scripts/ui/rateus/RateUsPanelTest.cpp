/*
 * Boots the whole game on a temporary folder, plays the rating prompt by tapping its scene
 * objects, and checks what the panel shows, whether the prompt counts as answered and which links
 * were opened. The fixture's constructor boots until the main menu has opened the panel, so a test
 * starts with the prompt on screen. The answer is kept as a tutorial entry in the profile, links
 * go to a recorder renewed at each boot, and the review comes from a shared simulated flow that a
 * test must script before it taps the rate button.
 */
#include "scripts/ui/rateus/RateUsPanelBehaviour.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/SystemInfo.h"
#include "engine/scene/GameObject.h"
#include "libs/lang/Lang.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/scheme/SupportConfigData.h"
#include "scripts/ui/UI.h"
#include "sdk/review/SimulatedReviewFlow.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OpenedLinks.h"
#include "tests/support/TestFolder.h"
#include "tests/support/game/GameFixture.h"

namespace RateUs {
namespace {

using Game::Profile;
using Game::UI;

// A player at level 17, who has seen the piggy bank, enters the main menu, whose popup chain asks
// for the rating.
class RateUsPanelTest : public ::testing::Test {
protected:
    RateUsPanelTest() : game(folder.StoreFile()) {
        // The first boot makes the profile available for editing; the second one starts from the
        // saved level and piggy bank, so the menu's popup chain meets a player who is due for the
        // rating. Both saves must therefore come before the second boot.
        Boot();
        Profile::levels->data->currentLevel = 17;
        Profile::levels->SaveLocal();
        // The piggy bank's first showing comes before the rating in the chain.
        Profile::piggyBank->Show();
        Profile::piggyBank->SaveLocal();
        Boot();
    }

    // A void function of its own, because ASSERT_TRUE returns from the function it is in and
    // cannot be used in a constructor. A failed start leaves Boot early, before the link recorder
    // is renewed.
    void Boot() {
        game.Boot();
        ASSERT_TRUE(game.StepUntilStarted());
        driver().StepFrames(2);
        // The boot brought the desktop's opener back.
        links.emplace(folder.Path());
    }

    TestSupport::FrameDriver& driver() { return game.Driver(); }
    Engine::GameObject* InPanel(const std::string& path) {
        return driver().FindAny("Panels/FrontCanvas/RateUsPanel/Window/" + path);
    }
    // A missing object and one hidden through an inactive parent both count as not shown, so a
    // misspelt path reads as hidden too.
    bool Shows(const std::string& path) {
        Engine::GameObject* object = InPanel(path);
        return object && object->ActiveInHierarchy();
    }
    // The two frames after the tap let the panel react before the caller looks at it. The result
    // tells only whether the tap itself landed.
    bool Tap(const std::string& path) {
        const bool tapped = driver().Tap("Panels/FrontCanvas/RateUsPanel/Window/" + path);
        driver().StepFrames(2);
        return tapped;
    }
    // Index 0 stands for Star1, so a choice of three stars gives true, true, true, false, false.
    std::vector<bool> FilledStars() {
        std::vector<bool> filled;
        for (int star = 1; star <= 5; ++star)
            filled.push_back(Shows("Stars/Star" + std::to_string(star) + "/Fill"));
        return filled;
    }
    static bool Marked() { return Profile::tutorialProgress->IsCompleted("rateus"); }
    static std::string StoreLink() {
        return "market://details?id=" + Engine::SystemInfo::Current().applicationId;
    }
    // No link reaches the opener within a moment.
    std::vector<std::string> LinksAfterAMoment() const {
        return links->Await(1, std::chrono::milliseconds(300));
    }

    // Members are built in this order and destroyed in reverse: the folder must exist before the
    // game takes its store file from it, and the link recorder goes first, before the game and the
    // folder.
    TestSupport::TestFolder folder;
    TestSupport::GameFixture game;
    std::optional<TestSupport::OpenedLinks> links;
};

TEST_F(RateUsPanelTest, TheMenuAtLevel17AsksOnceAndClosingKeepsItAway) {
    ASSERT_TRUE(UI::RatePanel.isShow);
    EXPECT_EQ(FilledStars(), std::vector<bool>(5, false));
    EXPECT_TRUE(Shows("EmptyState"));
    EXPECT_FALSE(Shows("RateButton"));
    EXPECT_FALSE(Shows("HelpButton"));

    ASSERT_TRUE(Tap("CloseButton"));
    EXPECT_FALSE(UI::RatePanel.isShow);
    EXPECT_TRUE(Marked());
    EXPECT_TRUE(LinksAfterAMoment().empty());

    // The level is still 17 after this boot, so the menu can only come up without the prompt if
    // the closing was stored.
    Boot();
    EXPECT_TRUE(UI::MainMenuPanel.isShow);
    EXPECT_FALSE(UI::RatePanel.isShow);
}

TEST_F(RateUsPanelTest, TheChosenStarPicksTheOffer) {
    struct Case {
        int star;
        std::vector<bool> filled;
        bool rate;
    };
    // The rows run in order on one open panel, so they also cover changes of mind: going from 5 to
    // 3 has to empty two stars and swap the rate button for the help button, and the last row
    // swaps them back.
    const Case cases[] = {
        {5, {true, true, true, true, true}, true},
        {3, {true, true, true, false, false}, false},
        {1, {true, false, false, false, false}, false},
        {5, {true, true, true, true, true}, true},
    };
    ASSERT_TRUE(UI::RatePanel.isShow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.star);
        ASSERT_TRUE(Tap("Stars/Star" + std::to_string(c.star)));
        EXPECT_EQ(FilledStars(), c.filled);
        EXPECT_FALSE(Shows("EmptyState"));
        EXPECT_EQ(Shows("RateButton"), c.rate);
        EXPECT_EQ(Shows("HelpButton"), !c.rate);
    }
    // Choosing is no answer yet.
    EXPECT_TRUE(UI::RatePanel.isShow);
    EXPECT_FALSE(Marked());
}

TEST_F(RateUsPanelTest, HelpMailsSupportWithBlanksAsPercentTwenty) {
    // The panel has been open since the boot, so this address only reaches the mail if it is read
    // when the help button is tapped.
    Game::Cfg::support->emailAddress = std::string("help@example.com");
    ASSERT_TRUE(Tap("Stars/Star3"));
    ASSERT_TRUE(Tap("HelpButton"));
    EXPECT_FALSE(UI::RatePanel.isShow);
    EXPECT_TRUE(Marked());
    std::vector<std::string> opened = links->Await(1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0],
              "mailto:help@example.com?subject=Word%20game%20feedback&body=Hello%21%20Here%20is%20what%20I%20"
              "would%20like%20to%20tell%20you%20about%20the%20game%3A");

    // Russian texts travel as UTF-8 bytes in upper-case hex.
    VardixGames::Lang::Lang::LoadLanguage("ru");
    // The prompt is already marked as answered, so the panel is opened directly instead of through
    // the menu's chain.
    UI::RatePanel.Show();
    driver().StepFrames(2);
    ASSERT_TRUE(Tap("Stars/Star1"));
    ASSERT_TRUE(Tap("HelpButton"));
    // The recorder still holds the first mail, so the second one is awaited as a count of two and
    // found at index 1.
    opened = links->Await(2);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[1].starts_with("mailto:help@example.com?subject=%D0%9E%D1%82%D0%B7%D1%8B%D0%B2%20"))
        << opened[1];
}

TEST_F(RateUsPanelTest, AnAddressThatIsNoPlainAddressOpensNothingButStillEndsThePrompt) {
    for (const char* address : {"help@example.com?cc=other@example.com", "not an address", ""}) {
        SCOPED_TRACE(address);
        UI::RatePanel.Show();
        driver().StepFrames(2);
        Game::Cfg::support->emailAddress = std::string(address);
        // A new capture for each address, so the warning has to come from this round's tap and not
        // from an earlier one.
        TestSupport::LogCapture log;
        ASSERT_TRUE(Tap("Stars/Star2"));
        ASSERT_TRUE(Tap("HelpButton"));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "refused an address"));
        EXPECT_FALSE(UI::RatePanel.isShow);
        EXPECT_TRUE(Marked());
    }
    EXPECT_TRUE(LinksAfterAMoment().empty());
}

TEST_F(RateUsPanelTest, RatingRunsTheReviewAndFallsBackToTheStorePage) {
    struct Case {
        Sdk::ReviewErrorCode request;
        Sdk::ReviewErrorCode launch;
        int launches;
        bool storePage;
        std::string logged;
    };
    // The second row fails at the request, so the launch is never reached (0 launches) and its
    // scripted NoError plays no part. The third gets as far as the launch and fails there. Both
    // end on the store page.
    const Case cases[] = {
        {Sdk::ReviewErrorCode::NoError, Sdk::ReviewErrorCode::NoError, 1, false,
         "LaunchGooglePlayReview: NoError"},
        {Sdk::ReviewErrorCode::NoStore, Sdk::ReviewErrorCode::NoError, 0, true,
         "InitGooglePlayReview: NoStore"},
        {Sdk::ReviewErrorCode::NoError, Sdk::ReviewErrorCode::InternalError, 1, true,
         "LaunchGooglePlayReview: InternalError"},
    };
    Sdk::SimulatedReviewFlow& review = Sdk::SimulatedReviewFlow::Shared();
    std::size_t storeVisits = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // The flow is shared by the whole process; without the reset, the calls of earlier rounds
        // would add up and the expected single request would fail from the second round on.
        review.Reset();
        review.SetScript({c.request, c.launch, 1});
        if (!UI::RatePanel.isShow)
            UI::RatePanel.Show();
        driver().StepFrames(2);
        TestSupport::LogCapture log;
        ASSERT_TRUE(Tap("Stars/Star5"));
        ASSERT_TRUE(Tap("RateButton"));
        // The mark is set as soon as the button is tapped, while the panel may stay open until the
        // review has answered, hence the wait of up to 30 frames.
        EXPECT_TRUE(Marked());
        EXPECT_TRUE(driver().StepUntil([] { return !UI::RatePanel.isShow; }, 30));
        EXPECT_EQ(review.Calls().Count("RequestReviewFlow"), 1);
        EXPECT_EQ(review.Calls().Count("LaunchReviewFlow"), c.launches);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, c.logged));
        storeVisits += c.storePage ? 1 : 0;
    }
    // The rows add 0, 1 and 1 visits, so exactly two equal store links are expected over all
    // rounds.
    const std::vector<std::string> opened = links->Await(storeVisits);
    EXPECT_EQ(opened, std::vector<std::string>(storeVisits, StoreLink()));
}

TEST_F(RateUsPanelTest, AReviewThatNeverAnswersLeavesThePanelToTheCloseButton) {
    // An empty request result means the flow gives no answer, so neither the launch nor the store
    // page can follow and the panel stays open.
    Sdk::SimulatedReviewFlow::Shared().SetScript({std::nullopt, Sdk::ReviewErrorCode::NoError, 1});
    ASSERT_TRUE(Tap("Stars/Star5"));
    ASSERT_TRUE(Tap("RateButton"));
    driver().StepFrames(30);
    EXPECT_TRUE(UI::RatePanel.isShow);
    ASSERT_TRUE(Tap("CloseButton"));
    EXPECT_FALSE(UI::RatePanel.isShow);
    driver().StepFrames(5);
    EXPECT_TRUE(LinksAfterAMoment().empty());
}

}  // namespace
}  // namespace RateUs

// The main menu's marathon button and the start and rules panels it leads to.

#include "scripts/ui/menu/MarathonButton.h"

#include <gtest/gtest.h>

#include "libs/net/InternetChecker.h"
#include "scripts/feature/marathon/Marathon.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileMarathon.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/marathon/MarathonHtpPanel.h"
#include "scripts/ui/marathon/MarathonStartPanel.h"
#include "tests/scripts/ui/marathon/MarathonScreenTest.h"

namespace Game::Testing {
namespace {

using VardixGames::Net::InternetChecker;

// Adds control of the connection and a one-word reading of the button, so a whole state table can
// be checked by comparing strings.
class MarathonButtonTest : public MarathonScreenTest {
protected:
    // The switch alone changes nothing that was already measured; the status is updated at once,
    // and a frame lets the button react.
    void SetOnline(bool online) {
        InternetChecker::debugDisconnect = !online;
        InternetChecker::UpdateInternetStatus();
        driver.StepFrame();
    }
    // What the button shows: "hidden", or its one visible container.
    std::string Look() const {
        // A button that cannot be found counts as hidden. The containers are tried in a fixed
        // order, and "bare" means a visible button with none of them, which no case expects.
        if (!driver.Find("MarathonButton"))
            return "hidden";
        for (const char* look : {"Active", "Finished", "Offline"}) {
            if (Below("MarathonButton", look))
                return look;
        }
        return "bare";
    }
};

TEST_F(MarathonButtonTest, ShowsOneLookPerStateAndConnection) {
    enum class State { None, Active, Reward };
    struct Case {
        State state;
        bool online;
        const char* look;
    };
    // Being offline replaces both the running and the finished look, but does not bring up a
    // button when there is no marathon.
    const std::vector<Case> cases{
        {State::None, true, "hidden"},     {State::None, false, "hidden"},
        {State::Active, true, "Active"},   {State::Active, false, "Offline"},
        {State::Reward, true, "Finished"}, {State::Reward, false, "Offline"},
    };
    // Built once for all cases, so the button has to change its look in place as state and
    // connection change.
    MarathonButton::Build(screen, {0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.look) + (c.online ? " online" : " offline"));
        // Brings the marathon back to its unstarted state. The clock is set back too, because a
        // reward case leaves it a week ahead.
        Profile::marathon->data->start = Engine::DateTime::MinValue;
        Profile::marathon->data->isPrizeReceived = false;
        driver.Clock().SetUtcNow(Engine::DateTime(2024, 1, 1, 1, 0, 0, Engine::DateTimeKind::Utc));
        Marathon::Reset();
        // The check on 1 January joins that week; a second one on 8 January, seven days later,
        // finds it over and the results due.
        if (c.state != State::None)
            Check();
        if (c.state == State::Reward) {
            driver.Clock().SetUtcNow(Engine::DateTime(2024, 1, 8, 1, 0, 0, Engine::DateTimeKind::Utc));
            Check();
        }
        // The profile fields were written directly, so the change is announced by hand for the
        // button to hear of it.
        Profile::marathon->onStateChange.Fire();
        SetOnline(c.online);
        EXPECT_EQ(Look(), c.look);
    }
}

TEST_F(MarathonButtonTest, AnActiveButtonShowsThePlaceTheScoreAndTheTimeLeft) {
    Check();
    // The score is set before the button is built, so its first drawing already has to show it.
    Profile::marathon->data->playerScore = 700;
    MarathonButton::Build(screen, {0, 0});
    driver.StepFrame();
    EXPECT_EQ(TextBelow("MarathonButton", "Active/Place"), "#1");
    EXPECT_EQ(TextBelow("MarathonButton", "Active/Score"), "700");
    // More than a second passes before the timer is read, and just the presence of a text is
    // checked, not its wording.
    driver.StepSeconds(1.1);
    EXPECT_FALSE(TextBelow("MarathonButton", "Active/Timer").empty());
}

TEST_F(MarathonButtonTest, ATapOpensTheTableTheResultsOrTheOfflineMessage) {
    Check();
    // With the rules flag and a nickname already in the profile, the tap is expected to lead
    // straight to the table.
    Profile::marathon->data->rules = true;
    Profile::settings->data->nickname = "Ann";
    MarathonButton::Build(screen, {0, 0});
    driver.StepFrame();
    ASSERT_TRUE(driver.Tap("MarathonButton"));
    driver.StepFrame();
    EXPECT_TRUE(UI::MarathonPanel.isShow);
    EXPECT_EQ(Plays("tapBtn"), 1u);
    UI::MarathonPanel.Close();
    driver.StepFrames(2);

    // The week is still running, so the lost connection alone turns the same tap into a message.
    SetOnline(false);
    ASSERT_TRUE(driver.Tap("MarathonButton"));
    driver.StepFrame();
    EXPECT_TRUE(UI::MessagePanel.isShow);
    EXPECT_FALSE(UI::MarathonPanel.isShow);
    EXPECT_EQ(TextBelow("MessagePanel", "Window/Header"), "No connection");
    UI::MessagePanel.Close();
    driver.StepFrames(2);

    SetOnline(true);
    // Back online and a week later, the check ends the marathon, and the tap now leads to the
    // results.
    driver.Clock().SetUtcNow(Engine::DateTime(2024, 1, 8, 1, 0, 0, Engine::DateTimeKind::Utc));
    Check();
    driver.StepFrame();
    ASSERT_TRUE(driver.Tap("MarathonButton"));
    driver.StepFrame();
    EXPECT_TRUE(UI::MarathonEndPanel.isShow);
}

TEST_F(MarathonButtonTest, TheStartPanelLeadsToTheTable) {
    MarathonStartPanel::Show();
    driver.StepFrame();
    ASSERT_TRUE(driver.Tap("StartButton"));
    driver.StepFrames(2);
    EXPECT_FALSE(UI::MarathonStartPanel.isShow);
    EXPECT_TRUE(UI::MarathonPanel.isShow);
}

TEST_F(MarathonButtonTest, TheRulesShowTheMostOneLevelGivesAndCallBackOnceWhenClosed) {
    // Counts the calls, so a callback that ran twice would show as well as one that never ran.
    int closed = 0;
    MarathonHtpPanel::Show([&] { ++closed; });
    driver.StepFrame();
    EXPECT_EQ(driver.TextOf("MaxScore"), "40");
    ASSERT_TRUE(driver.Tap("OkButton"));
    driver.StepFrames(2);
    EXPECT_FALSE(UI::MarathonHtpPanel.isShow);
    EXPECT_EQ(closed, 1);
    // Shown again without a callback: the first one must not have been kept, so closing leaves the
    // count at 1.
    MarathonHtpPanel::Show();
    driver.StepFrame();
    UI::MarathonHtpPanel.Close();
    driver.StepFrames(2);
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace Game::Testing

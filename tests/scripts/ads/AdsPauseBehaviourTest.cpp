// Pauses and resumes: reported to the statistics server, a long absence counts a new session on the
// boot-time clock, and the pause interstitial is asked for a moment after the return.

#include "scripts/ads/AdsPauseBehaviour.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/TimeSpan.h"
#include "engine/scene/GameObject.h"
#include "scripts/ads/AdsController.h"
#include "scripts/stats/ApplicationPauseStatEvent.h"
#include "scripts/stats/VardixStats.h"
#include "tests/scripts/ads/AdsFixture.h"
#include "tests/support/OpenedLinks.h"
#include "tests/support/TestFolder.h"

namespace Game {
namespace {

// Calls the pause handler directly and checks what follows: new sessions, statistics reports and
// the pause interstitial. AwayFor pauses, moves the clocks and resumes; reports and the ad request
// are delayed, so they appear only when the driver steps. Sessions are counted through the
// fixture's hook, shows are read from the network's call log, and reports are collected here.
class AdsPauseBehaviourTest : public AdsFixture {
protected:
    AdsPauseBehaviourTest() {
        Engine::GameObject* main = Engine::GameObject::Create("Application");
        application = main->AddComponent<Application>();
        behaviour = main->AddComponent<AdsPauseBehaviour>();
        VardixStats::Add<ApplicationPauseStatEvent>(
            [this](const ApplicationPauseStatEvent& e) { reports.push_back(e); });
    }

    // Away for the seconds; the wall clock jumps an hour too, which must not count.
    void AwayFor(double seconds) {
        behaviour->OnApplicationPause(true);
        // Moves time without running frames, so no delayed call fires during the absence.
        driver.Clock().Advance(seconds);
        driver.Clock().SetUtcNow(driver.Clock().UtcNow() + Engine::TimeSpan::FromHours(1));
        behaviour->OnApplicationPause(false);
    }

    Application* application = nullptr;
    AdsPauseBehaviour* behaviour = nullptr;
    std::vector<ApplicationPauseStatEvent> reports;
};

TEST_F(AdsPauseBehaviourTest, AnAbsenceOfMoreThan240SecondsIsANewSessionAndTheFirstResumeIsOne) {
    // A resume with no pause before it, as at the start of the game, counts as a session.
    behaviour->OnApplicationPause(false);
    EXPECT_EQ(sessions, 1);
    struct Case {
        double seconds;
        int newSessions;
    };
    // Whole seconds are compared: 240.9 counts as 240, which is not more than 240, while 241.0 is.
    for (const Case& c : {Case{240.0, 0}, Case{240.9, 0}, Case{241.0, 1}, Case{8 * 3600.0, 1}}) {
        SCOPED_TRACE(c.seconds);
        sessions = 0;
        AwayFor(c.seconds);
        EXPECT_EQ(sessions, c.newSessions);
    }
}

TEST_F(AdsPauseBehaviourTest, EveryPauseAndResumeIsReportedASecondLater) {
    behaviour->OnApplicationPause(true);
    behaviour->OnApplicationPause(false);
    // Stops just short of the second; the next 0.2 make 1.1 and let both reports through, in the
    // order they happened.
    driver.StepSeconds(0.9);
    EXPECT_TRUE(reports.empty());
    driver.StepSeconds(0.2);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[0].isPause);
    EXPECT_FALSE(reports[1].isPause);
    EXPECT_FALSE(reports[1].os.empty());
    EXPECT_GT(reports[1].cpuCount, 0);
}

TEST_F(AdsPauseBehaviourTest, TheReturnAsksForThePauseInterstitialUnlessAPauseComesFirst) {
    StartAds();
    // Level 31 and 100 seconds satisfy the level and delay rules of the pause ad, so only the
    // behaviour under test can hold it back.
    level = 31;
    AdsController::IsDelayConditionNotMet({});  // the pause delay counts from the gate's first use
    driver.Clock().Advance(100.0);
    const auto shows = [] { return Network().Calls().Count("ShowInterstitial"); };

    AwayFor(1.0);
    // The new pause drops the request still waiting from the return, so 0.3 seconds later nothing
    // has been shown.
    behaviour->OnApplicationPause(true);  // within the 0.1 s
    driver.StepSeconds(0.3);
    EXPECT_EQ(shows(), 0);

    behaviour->OnApplicationPause(false);
    // Half of the 0.1 seconds has passed, so the ad is not asked for yet; at 0.15 it is.
    driver.StepSeconds(0.05);
    EXPECT_EQ(shows(), 0);
    driver.StepSeconds(0.1);
    ASSERT_EQ(shows(), 1);
    EXPECT_EQ(Network().Calls().Last("ShowInterstitial")->parameters["placement"], "open_after_pause");
}

TEST_F(AdsPauseBehaviourTest, TheReturnFromALinkTheGameOpenedShowsNoPauseInterstitial) {
    TestSupport::TestFolder folder;
    // Declared after the folder it works in, so it is destroyed first.
    TestSupport::OpenedLinks links(folder.Path());
    StartAds();
    level = 31;
    AdsController::IsDelayConditionNotMet({});
    driver.Clock().Advance(100.0);
    const auto shows = [] { return Network().Calls().Count("ShowInterstitial"); };

    Application::OpenStoreLink();
    AwayFor(1.0);
    // Well past the 0.1 seconds, so the request was made and refused. That uses up the skip, and
    // the next return gets its ad.
    driver.StepSeconds(0.3);
    EXPECT_EQ(shows(), 0);

    AwayFor(1.0);  // a return of the player's own
    driver.StepSeconds(0.3);
    EXPECT_EQ(shows(), 1);
    // Confirms that the link was really opened, and only once.
    EXPECT_EQ(links.Await(1).size(), 1u);
}

}  // namespace
}  // namespace Game

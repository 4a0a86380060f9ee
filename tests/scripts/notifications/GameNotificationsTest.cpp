// The reminders a pause schedules: by the time since the first launch, by the lives' recovery,
// only once set up and once the permission request has answered; a resume cancels them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "libs/lang/Lang.h"
#include "scripts/core/Cfg.h"
#include "scripts/notifications/GameNotifications.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/scheme/ProfileData.h"
#include "sdk/firebase/SimulatedFirebase.h"
#include "sdk/notifications/SimulatedNotifications.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFolder.h"
#include "tests/support/frame/FrameDriver.h"

namespace Game {
namespace {

using Engine::TimeSpan;
using VardixGames::Lang::Lang;

// Tests the reminders on simulated services with a profile filled by hand: set the launch time or
// the lives, send a pause, then compare what was scheduled.
class GameNotificationsTest : public ::testing::Test {
protected:
    GameNotificationsTest() {
        folder.OpenStore();
        Scheme::ProfileData& profile = Cfg::profile.emplace();
        // The lives cases count with these: at most 5 lives, and 1800 seconds or 30 minutes to
        // recover one.
        profile.livesLimit = 5;
        profile.lifeRecoverySeconds = 1800;
        Profile::LoadSettings();
        Profile::LoadLocal();
        Lang::LoadLanguage("en");
        // Keeps local time apart from UTC, so mixing the two up would move a reminder by 180
        // minutes.
        driver.Clock().SetLocalOffset(TimeSpan::FromHours(3));
    }

    // The permission request answers in later frames, not inside Initialize; without the steps a
    // pause would schedule nothing and log a warning.
    void InitializeAndAnswer() {
        GameNotifications::Initialize();
        driver.StepFrames(2);
    }

    void LaunchedAgo(TimeSpan ago) {
        Profile::settings->data->firstLaunchTimeUtc = Engine::Clock::UtcNow() - ago;
    }

    void Lives(std::int32_t count, TimeSpan recoveryStartedAgo) {
        Profile::items->data->storage->set(ProfileItems::Lives, count);
        Profile::items->data->lifeRecoveryStart = Engine::Clock::UtcNow() - recoveryStartedAgo;
    }

    struct Reminder {
        std::string title;
        // Compared exactly, so the clock must not move between the pause and the reading of the
        // list; the tests step no frame there.
        double minutesFromNow;
        bool operator==(const Reminder&) const = default;
    };

    // Fire times are local, hence LocalNow. The list keeps the service's order, which the expected
    // lists rely on.
    static std::vector<Reminder> Scheduled() {
        std::vector<Reminder> reminders;
        for (const auto& scheduled : Sdk::SimulatedNotifications::Shared().ScheduledNotifications())
            reminders.push_back(
                {scheduled.notification.title,
                 (scheduled.notification.fireTime - Engine::Clock::LocalNow()).TotalMinutes()});
        return reminders;
    }

    static std::string Title(const char* key) { return Lang::Translate(key); }

    TestSupport::FrameDriver driver;
    TestSupport::TestFolder folder;
};

TEST_F(GameNotificationsTest, TimeRemindersCountFromTheFirstLaunch) {
    struct Case {
        double hoursSinceLaunch;
        std::vector<Reminder> expected;
    };
    const std::string six = Title("#notification_6hours_title");
    const std::string day = Title("#notification_24hours_title");
    const std::string twoDays = Title("#notification_48hours_title");
    // After 2 hours the 6-hour reminder is 240 minutes off, the 24-hour one 22 * 60 = 1320, the
    // 48-hour one 2760. After 30 hours two are past and 18 hours remain for the last. At exactly
    // 48 nothing is left to wait for.
    const Case cases[] = {
        {2, {{six, 240}, {day, 1320}, {twoDays, 2760}}},
        {30, {{twoDays, 1080}}},
        {48, {}},
    };
    InitializeAndAnswer();
    for (const Case& c : cases) {
        LaunchedAgo(TimeSpan::FromHours(c.hoursSinceLaunch));
        GameNotifications::OnAppPause();
        EXPECT_EQ(Scheduled(), c.expected) << c.hoursSinceLaunch << " hours after the first launch";
        GameNotifications::OnAppResume();
        EXPECT_TRUE(Scheduled().empty());
    }
    ASSERT_FALSE(Sdk::SimulatedNotifications::Shared().Channels().empty());
    EXPECT_EQ(Sdk::SimulatedNotifications::Shared().Channels()[0].name, "Default Notifications");
}

TEST_F(GameNotificationsTest, TheLivesReminderComesWhenAllLivesAreBack) {
    struct Case {
        std::int32_t lives;
        double recoveryStartedMinutesAgo;
        std::vector<Reminder> expected;
    };
    const std::string title = Title("#notification_lives_title");
    // With 3 of 5 lives two are missing, so 60 minutes, or 30 if half an hour has run. With 4
    // lives and 45 minutes gone the end is 15 minutes back.
    const Case cases[] = {
        {5, 0, {}},
        {3, 0, {{title, 60}}},
        {3, 30, {{title, 30}}},
        {4, 45, {}},  // recovered, not yet credited: the moment has passed
    };
    InitializeAndAnswer();
    // At 100 hours the three time reminders are past, which leaves the lives reminder alone in the
    // list.
    LaunchedAgo(TimeSpan::FromHours(100));
    for (const Case& c : cases) {
        Lives(c.lives, TimeSpan::FromMinutes(c.recoveryStartedMinutesAgo));
        GameNotifications::OnAppPause();
        EXPECT_EQ(Scheduled(), c.expected) << c.lives << " lives, recovery " << c.recoveryStartedMinutesAgo;
        GameNotifications::OnAppResume();
    }
}

TEST_F(GameNotificationsTest, NothingBeforeTheSetUpNorBeforeThePermissionAnswers) {
    // All three time reminders are still ahead, so an empty list below comes from the missing
    // set-up or answer.
    LaunchedAgo(TimeSpan::FromHours(1));
    GameNotifications::OnAppPause();
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_TRUE(Sdk::SimulatedNotifications::Shared().Calls().Calls().empty());

    TestSupport::LogCapture log;
    GameNotifications::Initialize();
    GameNotifications::OnAppPause();
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Warning, "[Notifications] Call RequestNotificationPermission first!"));

    driver.StepFrames(2);
    GameNotifications::OnAppPause();
    EXPECT_EQ(Scheduled().size(), 3u);
}

TEST_F(GameNotificationsTest, SetUpOnceWithPushMessaging) {
    TestSupport::LogCapture log;
    GameNotifications::Initialize();
    // The second call must add neither another permission request nor another messaging listener;
    // the counts below stay at 1.
    GameNotifications::Initialize();
    driver.StepFrames(2);
    EXPECT_TRUE(GameNotifications::isInitialized);
    EXPECT_EQ(Sdk::SimulatedNotifications::Shared().Calls().Count("RequestPermission"), 1);
    EXPECT_EQ(Sdk::SimulatedFirebase::Shared().Calls().Count("SetMessagingListener"), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, "[Notifications] Permissions status: True"));
}

TEST_F(GameNotificationsTest, ACustomTimeRangeKeepsTheTextsByPosition) {
    InitializeAndAnswer();
    LaunchedAgo(TimeSpan::FromHours(0));
    GameNotifications::SetCustomTimeRange({TimeSpan::FromMinutes(1), TimeSpan::FromMinutes(2)});
    GameNotifications::OnAppPause();
    // Texts go by index: the first span takes the 6-hour title though it is one minute long. Two
    // spans give two reminders, so the 48-hour text is unused.
    const std::vector<Reminder> expected{{Title("#notification_6hours_title"), 1},
                                         {Title("#notification_24hours_title"), 2}};
    EXPECT_EQ(Scheduled(), expected);
}

}  // namespace
}  // namespace Game

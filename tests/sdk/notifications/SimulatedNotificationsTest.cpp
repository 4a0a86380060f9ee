#include "sdk/notifications/SimulatedNotifications.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/notifications/Notifications.h"
#include "tests/support/LogCapture.h"
#include "tests/support/frame/FrameDriver.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(SimulatedNotificationsTest, ThePermissionAnswersAsSetOnALaterFrame) {
    const std::pair<Sdk::PermissionAnswer, std::vector<std::string>> cases[] = {
        {Sdk::PermissionAnswer::Granted, {"granted"}},
        {Sdk::PermissionAnswer::Denied, {"denied"}},
        {Sdk::PermissionAnswer::Never, {}},
    };
    for (const auto& [answer, expected] : cases) {
        TestSupport::FrameDriver frames;
        Sdk::SimulatedNotifications service;
        service.SetPermissionAnswer(answer);
        std::vector<std::string> answers;
        service.RequestPermission([&](bool granted) { answers.push_back(granted ? "granted" : "denied"); });
        EXPECT_THAT(answers, IsEmpty());
        frames.StepFrames(10);
        EXPECT_EQ(answers, expected);
    }
}

TEST(SimulatedNotificationsTest, SchedulesOnChannelsAndCancelsAll) {
    Sdk::SimulatedNotifications service;
    service.Initialize();
    service.RegisterChannel(
        {"words", "Default Notifications", "Notifications", Sdk::NotificationImportance::Default});
    const DateTime due(2024, 1, 1, 6, 0, 0, 0, DateTimeKind::Local);
    const int first =
        service.Schedule({"Lives are full", "Come back", "", "", "", std::nullopt, due}, "words");
    const int second =
        service.Schedule({"Six hours", "Play", "", "", "", std::nullopt, due.AddHours(18)}, "words");
    EXPECT_NE(first, second);
    ASSERT_EQ(service.ScheduledNotifications().size(), 2u);
    EXPECT_EQ(service.ScheduledNotifications()[1].notification.title, "Six hours");

    TestSupport::LogCapture log;
    service.Schedule({"Elsewhere", "", "", "", "", 7, due}, "unknown");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "not registered: unknown"));

    service.CancelAll();
    EXPECT_THAT(service.ScheduledNotifications(), IsEmpty());
    EXPECT_THAT(service.Calls().Names(), ElementsAre("Initialize", "RegisterChannel", "Schedule", "Schedule",
                                                     "Schedule", "CancelAll"));
    const auto& schedule = service.Calls().Calls()[2].parameters;
    EXPECT_EQ(schedule["channelId"], "words");
    EXPECT_EQ(schedule["fireTime"], due.ToIsoString());
    EXPECT_EQ(service.Calls().Calls()[4].parameters["customId"], 7);
    EXPECT_EQ(&Sdk::Notifications::Current(), &Sdk::SimulatedNotifications::Shared());
}

}  // namespace

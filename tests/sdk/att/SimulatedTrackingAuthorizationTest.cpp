#include "sdk/att/SimulatedTrackingAuthorization.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/att/Att.h"
#include "tests/support/frame/FrameDriver.h"

namespace {

TEST(SimulatedTrackingAuthorizationTest, StaysNotDeterminedAndAnswersOnALaterFrame) {
    TestSupport::FrameDriver frames;
    Sdk::SimulatedTrackingAuthorization att;
    std::vector<std::string> answers;
    att.RequestAuthorization([&](Sdk::TrackingAuthorizationStatus status) {
        answers.push_back(std::string(Sdk::TrackingAuthorizationStatusName(status)));
    });
    EXPECT_TRUE(answers.empty());
    frames.StepFrame();
    EXPECT_THAT(answers, testing::ElementsAre("NOT_DETERMINED"));
    EXPECT_EQ(att.Status(), Sdk::TrackingAuthorizationStatus::NotDetermined);
    EXPECT_EQ(att.AdvertisingIdentifier(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(att.Calls().Count("RequestAuthorization"), 1);
    EXPECT_EQ(&Sdk::Att::Current(), &Sdk::SimulatedTrackingAuthorization::Shared());
}

}  // namespace

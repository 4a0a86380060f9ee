// The tracking prompt: never asked before the flag is set, and its answer logged without the
// advertising identifier.

#include "scripts/analytics/AttController.h"

#include <gtest/gtest.h>

#include "sdk/att/Att.h"
#include "tests/support/LogCapture.h"
#include "tests/support/frame/FrameDriver.h"

namespace Game {
namespace {

// Makes one authorization request with the controller's flag unset and one with it set, passes in
// an answer by hand, and judges each step by the captured log.
TEST(AttControllerTest, AsksOnlyOnceInitialisedAndNeverLogsTheAdvertisingId) {
    TestSupport::FrameDriver driver;
    TestSupport::LogCapture log;
    AttController::Init();
    AttController::RequestTrackingAuthorization();
    driver.StepFrames(3);
    // Even after Init a request stays silent until the flag is set, so an empty log is the
    // expected result.
    EXPECT_EQ(log.Lines().size(), 0u);

    AttController::initialized = true;
    AttController::RequestTrackingAuthorization();
    driver.StepFrames(3);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Log, "[AttController] Current authorization status: NOT_DETERMINED"));
    AttController::OnAuthorizationRequestDone(Sdk::TrackingAuthorizationStatus::Denied);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, "[AppTrackingTransparency] AuthorizationStatus: DENIED"));
    const std::string id = Sdk::Att::Current().AdvertisingIdentifier();
    // Runs last so that it searches the lines of both the status check and the answer.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find(id), std::string::npos) << line.text;
    AttController::Init();
}

}  // namespace
}  // namespace Game

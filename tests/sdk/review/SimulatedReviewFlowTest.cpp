#include "sdk/review/SimulatedReviewFlow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/review/Review.h"
#include "tests/support/frame/FrameDriver.h"

namespace {

using Sdk::ReviewErrorCode;
using testing::ElementsAre;
using testing::IsEmpty;

// Requests a flow and launches it with what the request gave, as the rate-us panel does.
std::vector<std::string> RunReview(const Sdk::ReviewScript& script) {
    TestSupport::FrameDriver frames;
    Sdk::SimulatedReviewFlow flow;
    flow.SetScript(script);
    std::vector<std::string> journal;
    flow.RequestReviewFlow([&](ReviewErrorCode code, std::optional<Sdk::ReviewInfo> info) {
        journal.push_back("request " + std::string(Sdk::ReviewErrorCodeName(code)));
        if (info) {
            flow.LaunchReviewFlow(*info, [&](ReviewErrorCode launched) {
                journal.push_back("launch " + std::string(Sdk::ReviewErrorCodeName(launched)));
            });
        }
    });
    if (!journal.empty())
        ADD_FAILURE() << "answered inside the call";
    frames.StepFrames(20);
    return journal;
}

TEST(SimulatedReviewFlowTest, FlowsSucceedByDefaultAndFailAsScripted) {
    EXPECT_THAT(RunReview({}), ElementsAre("request NoError", "launch NoError"));
    EXPECT_THAT(RunReview({ReviewErrorCode::NoStore}), ElementsAre("request NoStore"));
    EXPECT_THAT(RunReview({ReviewErrorCode::NoError, ReviewErrorCode::NetworkError}),
                ElementsAre("request NoError", "launch NetworkError"));
    EXPECT_THAT(RunReview({std::nullopt}), IsEmpty());
    EXPECT_THAT(RunReview({ReviewErrorCode::NoError, std::nullopt}), ElementsAre("request NoError"));
}

TEST(SimulatedReviewFlowTest, ALaunchNeedsFreshInformationFromARequest) {
    TestSupport::FrameDriver frames;
    Sdk::SimulatedReviewFlow flow;
    std::vector<std::string> journal;
    auto note = [&](ReviewErrorCode code) { journal.push_back(std::string(Sdk::ReviewErrorCodeName(code))); };
    std::optional<Sdk::ReviewInfo> info;
    flow.RequestReviewFlow([&](ReviewErrorCode, std::optional<Sdk::ReviewInfo> given) { info = given; });
    frames.StepFrame();
    ASSERT_TRUE(info.has_value());
    flow.LaunchReviewFlow(*info, note);
    flow.LaunchReviewFlow(*info, note);  // used up
    flow.LaunchReviewFlow({999}, note);  // never issued
    frames.StepFrame();
    EXPECT_THAT(journal, ElementsAre("NoError", "InvalidRequest", "InvalidRequest"));
    EXPECT_THAT(flow.Calls().Names(),
                ElementsAre("RequestReviewFlow", "LaunchReviewFlow", "LaunchReviewFlow", "LaunchReviewFlow"));
    EXPECT_EQ(&Sdk::Review::Current(), &Sdk::SimulatedReviewFlow::Shared());
}

}  // namespace

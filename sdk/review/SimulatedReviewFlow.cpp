#include "sdk/review/SimulatedReviewFlow.h"

namespace Sdk {

std::string_view ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::NoStore:
            return "NoStore";
        case ReviewErrorCode::NetworkError:
            return "NetworkError";
        case ReviewErrorCode::InvalidRequest:
            return "InvalidRequest";
        case ReviewErrorCode::InternalError:
            return "InternalError";
    }
    return "InternalError";
}

SimulatedReviewFlow& SimulatedReviewFlow::Shared() {
    static SimulatedReviewFlow* flow = new SimulatedReviewFlow;  // outlives every static user
    return *flow;
}

void SimulatedReviewFlow::Reset() {
    answers_.Clear();
    calls_.Clear();
    script_ = {};
    issued_.clear();
    nextId_ = 1;
}

void SimulatedReviewFlow::RequestReviewFlow(const RequestCallback& done) {
    calls_.Add("RequestReviewFlow");
    if (!script_.request)
        return;
    const ReviewErrorCode code = *script_.request;
    answers_.Post(
        "RequestReviewFlow",
        [this, code, done] {
            std::optional<ReviewInfo> info;
            if (code == ReviewErrorCode::NoError) {
                info = ReviewInfo{nextId_++};
                issued_.insert(info->id);
            }
            if (done.IsAlive())
                done(code, info);
        },
        script_.answerFrames);
}

void SimulatedReviewFlow::LaunchReviewFlow(const ReviewInfo& info, const LaunchCallback& done) {
    calls_.Add("LaunchReviewFlow", {{"info", info.id}});
    if (!script_.launch)
        return;
    const ReviewErrorCode code =
        issued_.erase(info.id) == 1 ? *script_.launch : ReviewErrorCode::InvalidRequest;
    answers_.Post(
        "LaunchReviewFlow",
        [code, done] {
            if (done.IsAlive())
                done(code);
        },
        script_.answerFrames);
}

}  // namespace Sdk

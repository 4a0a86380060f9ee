#pragma once
// In-app review for the desktop build: both flows succeed on a later frame unless scripted to
// fail with a code or never answer (a time-out). Launching with information that no request
// gave, or twice with the same, fails with InvalidRequest.

#include <optional>
#include <set>

#include "sdk/common/AnswerQueue.h"
#include "sdk/common/CallLog.h"
#include "sdk/review/ReviewFlow.h"

namespace Sdk {

struct ReviewScript {
    std::optional<ReviewErrorCode> request = ReviewErrorCode::NoError;  // none: never answers
    std::optional<ReviewErrorCode> launch = ReviewErrorCode::NoError;   // none: never answers
    int answerFrames = 1;
};

class SimulatedReviewFlow : public ReviewFlow {
public:
    static SimulatedReviewFlow& Shared();
    void Reset();

    void SetScript(const ReviewScript& script) { script_ = script; }
    const CallLog& Calls() const { return calls_; }

    void RequestReviewFlow(const RequestCallback& done) override;
    void LaunchReviewFlow(const ReviewInfo& info, const LaunchCallback& done) override;

private:
    AnswerQueue answers_{"review"};
    CallLog calls_{"review"};
    ReviewScript script_;
    std::set<int> issued_;
    int nextId_ = 1;
};

}  // namespace Sdk

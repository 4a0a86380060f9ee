#pragma once
// The platform's in-app review as the rate-us panel calls it: request a review flow, then
// launch it with the information the request gave. Both answer with an error code.

#include <optional>
#include <string_view>

#include "engine/base/Delegate.h"

namespace Sdk {

enum class ReviewErrorCode { NoError, NoStore, NetworkError, InvalidRequest, InternalError };

std::string_view ReviewErrorCodeName(ReviewErrorCode code);

// What a successful request hands to the launch.
struct ReviewInfo {
    int id = 0;
};

class ReviewFlow {
public:
    using RequestCallback = Engine::Delegate<void(ReviewErrorCode code, std::optional<ReviewInfo> info)>;
    using LaunchCallback = Engine::Delegate<void(ReviewErrorCode code)>;

    virtual ~ReviewFlow() = default;

    virtual void RequestReviewFlow(const RequestCallback& done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, const LaunchCallback& done) = 0;
};

}  // namespace Sdk

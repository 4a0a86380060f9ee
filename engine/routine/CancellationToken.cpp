#include "engine/routine/CancellationToken.h"

#include <algorithm>

#include "engine/app/Clock.h"

namespace Engine {

bool CancellationToken::IsCancellationRequested() const {
    if (!state_)
        return false;
    if (!state_->cancelled && state_->deadline >= 0.0 && Clock::MonotonicSeconds() >= state_->deadline) {
        state_->cancelled = true;
    }
    return state_->cancelled;
}

CancellationSource::CancellationSource() : state_(std::make_shared<CancellationToken::State>()) {}

void CancellationSource::Cancel() {
    if (!disposed_)
        state_->cancelled = true;
}

void CancellationSource::CancelAfter(double seconds) {
    if (disposed_ || state_->cancelled)
        return;
    state_->deadline = Clock::MonotonicSeconds() + std::max(seconds, 0.0);
}

}  // namespace Engine

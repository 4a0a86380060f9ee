#include "libs/core/TimedOperation.h"

#include "engine/base/TimeSpan.h"
#include "libs/core/DelayedCall.h"

namespace VardixGames::Core {

std::shared_ptr<TimedOperation> TimedOperation::Create(std::string name, Engine::Action completeHandler) {
    return std::shared_ptr<TimedOperation>(new TimedOperation(std::move(name), std::move(completeHandler)));
}

std::shared_ptr<TimedOperation> TimedOperation::Start(AnimationHandler animationHandler, float delay) {
    auto self = shared_from_this();
    if (delay != 0.0f) {
        DelayedCall::Once(
            [self, animationHandler] {
                if (!animationHandler.IsEmpty())
                    animationHandler(self);
            },
            Engine::TimeSpan::FromSeconds(delay));
    } else if (!animationHandler.IsEmpty()) {
        animationHandler(self);
    }
    return self;
}

void TimedOperation::Complete(float delay) {
    pending_ = shared_from_this();
    DelayedCall::Once(Engine::Action::Bind(this, &TimedOperation::CompleteImmediately),
                      Engine::TimeSpan::FromSeconds(delay));
}

void TimedOperation::CompleteImmediately() {
    auto keep = std::move(pending_);
    if (isComplete)
        return;
    isComplete = true;
    if (!completeHandler.IsEmpty())
        completeHandler();
}

}  // namespace VardixGames::Core

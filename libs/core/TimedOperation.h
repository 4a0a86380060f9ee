#pragma once
// A named step that starts an animation and completes exactly once, after which its completion
// runs; chains of popups are built from them. While a completion is scheduled the operation
// keeps itself alive, so a step nobody else holds still finishes.

#include <memory>
#include <string>

#include "engine/base/Delegate.h"
#include "engine/base/Lifetime.h"

namespace VardixGames::Core {

class TimedOperation : public std::enable_shared_from_this<TimedOperation> {
public:
    using AnimationHandler = Engine::Delegate<void(const std::shared_ptr<TimedOperation>&)>;

    static std::shared_ptr<TimedOperation> Create(std::string name, Engine::Action completeHandler = {});

    // Runs the animation now (delay 0) or after `delay` seconds on a delayed-call tick.
    std::shared_ptr<TimedOperation> Start(AnimationHandler animationHandler, float delay = 0.0f);
    // Completes on a later tick; a second call before it has run re-arms it.
    void Complete(float delay = 0.0f);
    void CompleteImmediately();
    bool IsComplete() const { return isComplete; }
    const std::string& Name() const { return name; }

    Engine::LifeWatch LifeWatch() const { return lifetime_.Watch(); }

private:
    TimedOperation(std::string operationName, Engine::Action handler)
        : name(std::move(operationName)), completeHandler(std::move(handler)) {}

    std::string name;
    bool isComplete = false;
    Engine::Action completeHandler;
    std::shared_ptr<TimedOperation> pending_;  // self-ownership while a completion is scheduled
    Engine::Lifetime lifetime_;
};

}  // namespace VardixGames::Core

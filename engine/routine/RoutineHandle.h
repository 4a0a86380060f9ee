#pragma once
// Names a started routine, for Routines::Stop; empty when made by default or when the routine
// ended inside its start call.

#include <memory>

namespace Engine {

struct RoutineState;

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    std::shared_ptr<RoutineState> State() const { return state_.lock(); }

private:
    std::weak_ptr<RoutineState> state_;
};

}  // namespace Engine

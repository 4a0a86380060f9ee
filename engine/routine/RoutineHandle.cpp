#include "engine/routine/RoutineHandle.h"

#include "engine/routine/RoutineState.h"

namespace Engine {

bool RoutineHandle::IsRunning() const {
    auto state = state_.lock();
    return state && !state->ended;
}

}  // namespace Engine

#pragma once
// The persistent scene object on which code that is not itself on screen (server requests,
// image loading) runs its frame-stepped routines.

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace VardixGames::Core {

class AsyncUtils : public Engine::Component {
public:
    // Makes sure the host object exists (again, if it was destroyed).
    static void Init();
    // The routine's first step runs inside this call.
    static Engine::RoutineHandle RunRoutine(Engine::Routine routine);
    static void StopRoutine(const Engine::RoutineHandle& routine);

private:
    static Engine::Weak<AsyncUtils>& instance;
};

}  // namespace VardixGames::Core

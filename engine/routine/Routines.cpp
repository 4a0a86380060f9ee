#include "engine/routine/Routines.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/Host.h"
#include "engine/base/Log.h"
#include "engine/routine/RoutineState.h"

namespace Engine {
namespace {

struct Runner {
    std::vector<std::shared_ptr<RoutineState>> routines;
};

// Never freed: destroying routine frames at exit would run their destructors against statics
// (the HTTP client, the scene) that may already be gone.
Runner& State() {
    static Runner* runner = new Runner;
    return *runner;
}

void RunPhase() {
    Routines::Update(Clock::DeltaTime());
}

void End(RoutineState& state) {
    state.ended = true;
    state.wait = nullptr;
    state.resumeAt = {};
    state.routine.Destroy();
}

void ReportError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Exception(std::string("[Routines] A routine ended with an exception: ") + e.what());
    } catch (...) {
        Log::Exception("[Routines] A routine ended with an unknown exception");
    }
}

// Runs the routine until it suspends or ends; the state is kept alive by the caller.
void Resume(RoutineState& state, std::coroutine_handle<> at) {
    state.running = true;
    state.wait = nullptr;
    at.resume();
    state.running = false;
    if (state.stopRequested) {
        End(state);
        return;
    }
    if (!state.routine.IsDone())
        return;
    if (auto error = state.routine.GetHandle().promise().error)
        ReportError(error);
    End(state);
}

// The wait's condition is the routine's own code: a stop or an exception from inside it ends
// the routine once the condition has returned. Nothing while the wait goes on or once it ended.
std::optional<WaitResult> Poll(RoutineState& state, const Wait::Elapsed& elapsed) {
    std::optional<WaitResult> result;
    state.running = true;
    try {
        result = state.wait->Check(elapsed);
    } catch (...) {
        ReportError(std::current_exception());
        state.stopRequested = true;
    }
    state.running = false;
    if (!state.stopRequested)
        return result;
    End(state);
    return std::nullopt;
}

}  // namespace

RoutineHandle Routines::Start(Routine routine) {
    return Start(LifeWatch(), nullptr, std::move(routine));
}

RoutineHandle Routines::Start(LifeWatch owner, const void* ownerKey, Routine routine) {
    Install();
    if (routine.IsDone() || !owner.IsAlive())
        return {};
    auto state = std::make_shared<RoutineState>();
    state->routine = std::move(routine);
    state->owner = std::move(owner);
    state->ownerKey = ownerKey;
    state->routine.GetHandle().promise().state = state.get();
    State().routines.push_back(state);
    Resume(*state, state->routine.GetHandle());
    return state->ended ? RoutineHandle() : RoutineHandle(state);
}

void Routines::Stop(const RoutineHandle& handle) {
    auto state = handle.State();
    if (!state || state->ended)
        return;
    if (state->running) {
        state->stopRequested = true;
        return;
    }
    End(*state);
}

void Routines::StopAll(const void* ownerKey) {
    if (!ownerKey)
        return;
    auto& routines = State().routines;
    for (std::size_t i = 0; i < routines.size(); ++i) {
        auto state = routines[i];
        if (state->ownerKey == ownerKey)
            Stop(RoutineHandle(state));
    }
}

int Routines::RunningCount() {
    const auto& routines = State().routines;
    return static_cast<int>(
        std::count_if(routines.begin(), routines.end(), [](const auto& s) { return !s->ended; }));
}

void Routines::Update(float deltaTime) {
    Runner& runner = State();
    const double now = Clock::MonotonicSeconds();
    const std::int64_t frame = Clock::FrameCount();
    // Walked by index: a routine may start others (they join the list) or stop any.
    for (std::size_t i = 0; i < runner.routines.size(); ++i) {
        std::shared_ptr<RoutineState> state = runner.routines[i];
        if (state->ended || state->running)
            continue;
        if (!state->owner.IsAlive()) {
            End(*state);
            continue;
        }
        // A wait begins to count with the frame after the one it began in.
        if (!state->wait || state->parkedInFrame >= frame)
            continue;
        state->scaledWaited += static_cast<double>(deltaTime);
        const auto result = Poll(*state, {state->scaledWaited, now - state->realParkedAt});
        if (!result)
            continue;
        state->wait->Finish(*result);
        Resume(*state, state->resumeAt);
    }
    std::erase_if(runner.routines, [](const auto& s) { return s->ended; });
}

void Routines::Install() {
    Host::AddPhaseHandler(FramePhase::Routines, Action(&RunPhase));
}

void Routines::Reset() {
    Runner& runner = State();
    auto routines = std::move(runner.routines);
    runner.routines.clear();
    for (auto& state : routines)
        End(*state);
}

void Routines::Park(RoutineState* state, Wait& wait, std::coroutine_handle<> resumeAt) {
    if (!state)
        return;
    state->wait = &wait;
    state->resumeAt = resumeAt;
    state->parkedInFrame = Clock::FrameCount();
    state->scaledWaited = 0.0;
    state->realParkedAt = Clock::MonotonicSeconds();
}

}  // namespace Engine

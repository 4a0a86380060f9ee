#include "engine/app/Host.h"

#include <array>

#include "engine/app/Backend.h"
#include "engine/app/Clock.h"
#include "engine/app/HandlerList.h"
#include "engine/app/Input.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

constexpr std::size_t kPhases = static_cast<std::size_t>(FramePhase::Render) + 1;
constexpr int kDefaultFrameRate = 60;

struct HostState {
    std::array<HandlerList<>, kPhases> phases;
    HandlerList<bool> pauseListeners;
    HandlerList<> quitListeners;
    Backend* backend = nullptr;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    bool paused = false;
    bool quitting = false;
    std::int64_t framesRun = 0;
};

// Never freed: handlers may be removed by objects torn down after other statics at exit.
HostState& State() {
    static HostState* state = new HostState;
    return *state;
}

HandlerList<>& Phase(FramePhase phase) {
    return State().phases[static_cast<std::size_t>(phase)];
}

}  // namespace

void Host::AddPhaseHandler(FramePhase phase, const Action& handler) {
    Phase(phase).Add(handler);
}

void Host::RemovePhaseHandler(FramePhase phase, const Action& handler) {
    Phase(phase).Remove(handler);
}

void Host::RunFrame() {
    HostState& s = State();
    Clock::BeginFrame();
    Input::BeginFrame();
    if (s.backend) {
        s.backend->PollEvents();
        s.backend->BeginFrame();
    }
    for (std::size_t i = 0; i < kPhases; ++i) {
        auto phase = static_cast<FramePhase>(i);
        if (phase == FramePhase::ComponentUpdate)
            Scene::UpdateComponents();
        s.phases[i].Invoke();
        if (phase == FramePhase::DeferredDestroy)
            Scene::ProcessDestroys();
    }
    if (s.backend)
        s.backend->Present();
    ++s.framesRun;
}

std::int64_t Host::Run(std::int64_t maxFrames) {
    HostState& s = State();
    std::int64_t frames = 0;
    while (!s.quitting && (maxFrames < 0 || frames < maxFrames)) {
        RunFrame();
        ++frames;
        if (s.backend && !s.quitting && (maxFrames < 0 || frames < maxFrames))
            s.backend->WaitForNextFrame(1.0 / TargetFrameRate());
    }
    Quit();
    return frames;
}

std::int64_t Host::FramesRun() {
    return State().framesRun;
}

void Host::SetBackend(Backend* backend) {
    State().backend = backend;
    if (backend)
        backend->SetVSync(State().vSyncCount > 0);
}

Backend* Host::CurrentBackend() {
    return State().backend;
}

void Host::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

int Host::TargetFrameRate() {
    int rate = State().targetFrameRate;
    return rate > 0 ? rate : kDefaultFrameRate;
}

void Host::SetVSyncCount(int count) {
    State().vSyncCount = count;
    if (State().backend)
        State().backend->SetVSync(count > 0);
}

int Host::VSyncCount() {
    return State().vSyncCount;
}

bool Host::IsPaused() {
    return State().paused;
}

void Host::SetPaused(bool paused) {
    HostState& s = State();
    if (s.paused == paused)
        return;
    s.paused = paused;
    Scene::NotifyApplicationPause(paused);
    s.pauseListeners.Invoke(paused);
}

void Host::AddPauseListener(const PauseListener& listener) {
    State().pauseListeners.Add(listener);
}

void Host::RemovePauseListener(const PauseListener& listener) {
    State().pauseListeners.Remove(listener);
}

void Host::AddQuitListener(const Action& listener) {
    State().quitListeners.Add(listener);
}

void Host::RemoveQuitListener(const Action& listener) {
    State().quitListeners.Remove(listener);
}

void Host::Quit() {
    HostState& s = State();
    if (s.quitting)
        return;
    s.quitting = true;
    s.quitListeners.Invoke();
}

bool Host::IsQuitting() {
    return State().quitting;
}

void Host::Reset() {
    HostState& s = State();
    for (auto& phase : s.phases)
        phase.Clear();
    s.pauseListeners.Clear();
    s.quitListeners.Clear();
    s.backend = nullptr;
    s.targetFrameRate = -1;
    s.vSyncCount = 1;
    s.paused = false;
    s.quitting = false;
    s.framesRun = 0;
}

}  // namespace Engine

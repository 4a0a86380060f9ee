#pragma once
// The frame loop. Each frame polls the backend's events, then runs the phases in FramePhase
// order; engine modules and the game hook into a phase with a handler, so the host knows none
// of them. The scene's own steps are built in: component updates open ComponentUpdate, and the
// deferred destroys close DeferredDestroy.

#include <cstdint>

#include "engine/base/Delegate.h"

namespace Engine {

class Backend;

enum class FramePhase {
    Input,
    Application,
    HttpPump,
    Routines,
    ComponentUpdate,
    Tweens,
    Layout,
    DeferredDestroy,
    Render
};

class Host {
public:
    using PauseListener = Delegate<void(bool)>;

    // Handlers of one phase run in the order they were added; the same delegate is added once.
    static void AddPhaseHandler(FramePhase phase, const Action& handler);
    static void RemovePhaseHandler(FramePhase phase, const Action& handler);

    // One frame: clocks, events, every phase, present.
    static void RunFrame();
    // Frames until Quit (or maxFrames frames when it is not negative), paced by the backend at
    // the target frame rate; then Quit. Returns the number of frames run.
    static std::int64_t Run(std::int64_t maxFrames = -1);
    static std::int64_t FramesRun();

    // The backend the frames use; none (null) runs frames without events or drawing.
    static void SetBackend(Backend* backend);
    static Backend* CurrentBackend();

    // Frames per second the loop aims at; 0 or less means the default of 60.
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
    // 0: do not wait for the display, 1: every refresh.
    static void SetVSyncCount(int count);
    static int VSyncCount();

    // The application going to the background (true) or coming back. Components get
    // OnApplicationPause first, then the listeners; a report that changes nothing is dropped.
    static bool IsPaused();
    static void SetPaused(bool paused);
    static void AddPauseListener(const PauseListener& listener);
    static void RemovePauseListener(const PauseListener& listener);

    // Quit runs the quit listeners (once) and ends Run after the current frame.
    static void AddQuitListener(const Action& listener);
    static void RemoveQuitListener(const Action& listener);
    static void Quit();
    static bool IsQuitting();

    // Back to a fresh host for tests: no handlers, listeners or backend, not paused, defaults.
    static void Reset();
};

}  // namespace Engine

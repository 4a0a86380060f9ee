// A headless boot of a new player: from building the main scene to the first frame whose first
// screen accepts a tap, with the preloader's waits skipped by long frames on the virtual clock.
// Target: 100 ms of CPU time (every thread of the process, the stand-ins' workers too).

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/Target.h"
#include "engine/ui/EventSystem.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/ui/UI.h"
#include "tests/support/game/GameFixture.h"

namespace {

constexpr double kTargetMs = 100.0;
// Long enough that the one-second minimum and the waits for the stand-ins pass in a few frames.
constexpr double kFrameSeconds = 0.25;

double CpuMs() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// A new player's first screen is level 1, or the menu when there is no level to play.
bool FirstScreenTakesTaps() {
    for (const Tav::Panel* panel : {&Game::UI::LevelPanel, &Game::UI::MainMenuPanel}) {
        const Tav::PanelBehaviour* screen = panel->behaviour.Get();
        if (screen && screen->isOpened && Engine::EventSystem::IsEnabled())
            return true;
    }
    return false;
}

void BootToFirstScreen(benchmark::State& state) {
    std::filesystem::path store =
        std::filesystem::temp_directory_path() / ("boot-bench-" + std::to_string(::getpid()) + ".db");
    TestSupport::GameFixture game(store);
    double worstMs = 0;
    for (auto _ : state) {
        std::filesystem::remove(store);
        double start = CpuMs();
        game.Boot();
        game.Driver().SetFrameTime(kFrameSeconds);
        bool ready = game.Driver().StepUntil(&FirstScreenTakesTaps, 400);
        double ms = CpuMs() - start;
        if (!ready)
            state.SkipWithError("the first screen never took taps");
        worstMs = std::max(worstMs, ms);
    }
    state.counters["boot_cpu_ms"] = worstMs;
    std::filesystem::remove(store);
}
BENCHMARK(BootToFirstScreen)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

std::vector<BenchSupport::Target> BenchSupport::Targets() {
    return {BenchSupport::Target::CounterAtMost("BootToFirstScreen/iterations:5", "boot_cpu_ms", kTargetMs)};
}

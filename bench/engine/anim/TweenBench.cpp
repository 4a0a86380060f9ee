// CPU time of one tween frame with many tweens running (target: 10,000 under 1 ms).

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/Target.h"
#include "engine/anim/Tweens.h"

namespace {

void RunningFloatTweens(benchmark::State& state) {
    Engine::Tweens::Reset();
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count);
    for (std::size_t i = 0; i < count; ++i) {
        float* v = &values[i];
        Engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f,
                           1.0f + static_cast<float>(i % 7))
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        Engine::Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    Engine::Tweens::Reset();
}
BENCHMARK(RunningFloatTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same load as short sequences of two tweens each.
void RunningSequences(benchmark::State& state) {
    Engine::Tweens::Reset();
    const auto count = static_cast<std::size_t>(state.range(0)) / 2;
    std::vector<float> values(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        float* a = &values[2 * i];
        float* b = a + 1;
        Engine::Tweens::NewSequence()
            .Append(Engine::Tweens::To([a] { return *a; }, [a](float x) { *a = x; }, 1.0f, 0.5f))
            .Join(Engine::Tweens::To([b] { return *b; }, [b](float x) { *b = x; }, 1.0f, 1.0f))
            .SetLoops(-1);
    }
    for (auto _ : state) {
        Engine::Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    Engine::Tweens::Reset();
}
BENCHMARK(RunningSequences)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

std::vector<BenchSupport::Target> BenchSupport::Targets() {
    return {Target::CpuTimeUnder("RunningFloatTweens/10000", 1000),
            Target::CpuTimeUnder("RunningSequences/10000", 1000)};
}

// Signal fires and delayed-call ticks: nanoseconds per call, and heap allocations per fire counted
// through a replaced global operator new.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench/support/Target.h"
#include "engine/app/Clock.h"
#include "engine/base/Delegate.h"
#include "engine/base/TimeSpan.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/Signal.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// The replaced operators pair malloc with free themselves; GCC cannot see that and warns.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using VardixGames::Core::DelayedCall;
using VardixGames::Core::Signal;

struct Receiver {
    long hits = 0;
    void Hit(int n) { hits += n; }
};

void SignalFireTenHandlers(benchmark::State& state) {
    Signal<int> signal;
    std::vector<Receiver> receivers(10);
    for (Receiver& r : receivers)
        signal.Add(Signal<int>::Handler::Bind(&r, &Receiver::Hit));
    signal.Fire(1);  // warm up
    long before = allocations.load();
    for (auto _ : state)
        signal.Fire(1);
    state.counters["allocs_per_fire"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / state.iterations());
    benchmark::DoNotOptimize(receivers.data());
}
BENCHMARK(SignalFireTenHandlers);

// 1,000 entries: state.range(0) of them come due every tick, the rest wait far in the future.
void DelayedCallTickThousandEntries(benchmark::State& state) {
    Engine::VirtualClock clock;
    Engine::Clock::SetSource(&clock);
    DelayedCall::Reset();
    std::vector<Receiver> receivers(1000);
    auto due = state.range(0);
    for (int i = 0; i < 1000; ++i) {
        auto hit = Engine::Action([&r = receivers[i]] { r.Hit(1); });
        DelayedCall::Every(hit, i < due ? Engine::TimeSpan::Zero : Engine::TimeSpan::FromSeconds(3600));
    }
    DelayedCall::Tick();
    long before = allocations.load();
    for (auto _ : state) {
        clock.Advance(0.016);
        DelayedCall::Tick();
    }
    state.counters["allocs_per_tick"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / state.iterations());
    DelayedCall::Reset();
    Engine::Clock::SetSource(nullptr);
}
BENCHMARK(DelayedCallTickThousandEntries)->Arg(0)->Arg(1)->Arg(1000);

}  // namespace

std::vector<BenchSupport::Target> BenchSupport::Targets() {
    std::vector<Target> targets{Target::CounterAtMost("SignalFireTenHandlers", "allocs_per_fire", 0)};
    for (const char* due : {"0", "1", "1000"})
        targets.push_back(Target::CounterAtMost(std::string("DelayedCallTickThousandEntries/") + due,
                                                "allocs_per_tick", 0));
    return targets;
}

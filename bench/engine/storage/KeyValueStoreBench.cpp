// One frame of profile saving: 14 records of 2 KB set and committed in one transaction.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/support/Target.h"
#include "engine/storage/KeyValueStore.h"

namespace {

void FrameOf14Records(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("wc-store-bench-" + std::to_string(getpid()));
    fs::remove_all(dir);
    Engine::KeyValueStore::Open(dir / "prefs.db");
    std::string record(2048, 'r');
    std::int64_t frame = 0;
    for (auto _ : state) {
        for (int module = 0; module < 14; ++module) {
            record[module] = static_cast<char>('a' + (frame + module) % 26);
            Engine::KeyValueStore::SetString("module" + std::to_string(module), record);
        }
        Engine::KeyValueStore::Save();
        ++frame;
    }
    Engine::KeyValueStore::Close();
    fs::remove_all(dir);
}
BENCHMARK(FrameOf14Records)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

std::vector<BenchSupport::Target> BenchSupport::Targets() {
    return {Target::TimeUnder("FrameOf14Records/repeats:5_median", 2000)};
}
